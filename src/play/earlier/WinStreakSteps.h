#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The three wins of the streak that the player is in the middle of, on a bar that ends at their reward.
class WinStreakSteps : public Behaviour {
public:
    static constexpr int unlockAtLevel = 70;

    static int CurrentStreak();
    void SetupWinStreakSection();
};

}  // namespace nelka
