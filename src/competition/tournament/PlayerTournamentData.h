#pragma once

#include <QDateTime>
#include <vector>

#include "engine/Record.h"
#include "engine/Time.h"

namespace nelka {

/// One active quest.
struct QuestProgressionData {
    int QuestNumber = 0;
    int specialxTile = 0;  ///< The face that a quest for tiles asks for.

    bool operator==(const QuestProgressionData&) const = default;
};
NELKA_RECORD(QuestProgressionData, QuestNumber, specialxTile)

/// Where the player stands in the tournament, as the server keeps it. The dates are the server's, in Unix seconds.
struct PlayerTournamentData {
    int Stage = 0;
    qint64 TournamentEndDate = 0;
    qint64 TournamentStartDate = 0;
    std::vector<QuestProgressionData> ProgressionData;
    std::vector<bool> ClaimedChests;

    QDateTime Start() const { return QDateTime::fromSecsSinceEpoch(TournamentStartDate, DeviceClock::Zone()); }
    QDateTime End() const { return QDateTime::fromSecsSinceEpoch(TournamentEndDate, DeviceClock::Zone()); }
    /// The stage that the calendar has reached, whatever `Stage` says.
    int StageAt(const QDateTime& now) const;
    /// A record from outside, made safe to use: a flag for each chest, and only quests that this version knows.
    PlayerTournamentData Sanitized() const;

    /// The stage takes no part.
    bool operator==(const PlayerTournamentData& other) const;
};
NELKA_RECORD(PlayerTournamentData, Stage, TournamentEndDate, TournamentStartDate, ProgressionData, ClaimedChests)

}  // namespace nelka
