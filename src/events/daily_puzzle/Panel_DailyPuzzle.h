#pragma once

#include <QDateTime>

#include "core/overlay/Overlay.h"

namespace nelka {

/// The daily puzzle's screen: the calendar, under the chests of the month in which it was opened.
class Panel_DailyPuzzle : public Panel {
public:
    Panel_DailyPuzzle();

    /// For the return from a puzzle: opens the calendar at that puzzle's month.
    static void OpenAt(const QDateTime& date);
};

}  // namespace nelka
