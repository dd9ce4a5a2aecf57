#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The daily puzzle's button on the home screen. It counts down the Persian month by the trusted clock, and is hidden
/// while that clock is unknown.
class DailyPuzzleUI : public Behaviour {
public:
    DailyPuzzleUI();

private:
    Task ShowUntilTheMonthEnds();

    const Label timerText = Child<Label>("timerText");
};

}  // namespace nelka
