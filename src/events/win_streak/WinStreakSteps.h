#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The three wins of the streak that the player is in the middle of, on a bar that ends at their reward.
class WinStreakSteps : public Behaviour {
public:
    void SetupWinStreakSection();

    /// Its pill shows once it has a text.
    const Label timerText = Child<Label>("timerText");
};

}  // namespace nelka
