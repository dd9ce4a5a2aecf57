#pragma once

#include <QSize>

#include "engine/Json.h"

namespace nelka::bench {

/// The drive command that moves both clocks to a day with every live event on.
constexpr const char* busiestDay = "clock both +2d";

struct Request {
    QString profile;         ///< of a player far into the game
    qint64 startedAtNs = 0;  ///< on the steady clock, just before this process was started
    QStringList screens;     ///< only the gallery's entries whose names hold one of these; empty for all
    QSize size;              ///< of the screen, in pixels, where a part can take another than the usual
};

// Each part runs in a process of its own, answers its figures by name, and tells the details on standard error.

/// The real window and its loop: start-up, then memory and processor at the menu.
Json MeasureLiveGame(const Request& request);
Json MeasureBoard(const Request& request);
Json MeasureMenu(const Request& request);
Json MeasureLeaderboard(const Request& request);
Json MeasureScreens(const Request& request);
Json MeasureGrowth(const Request& request);
/// The real window and its loop: processor at rest with each screen open.
Json MeasureRest(const Request& request);

}  // namespace nelka::bench
