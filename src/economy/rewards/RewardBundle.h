#pragma once

#include <vector>

#include "play/powerups/Powerups.h"

namespace nelka {

struct PowerupPack {
    int amount = 0;  ///< Minutes when limited-time.
    Powerups type = Powerups::None;
    bool isLimitedTime = false;
};

/// Rewards won but not yet shown on the home screen. The power-ups have been granted already; the minutes of infinite
/// hearts are granted when their icon lands on the heart.
struct RewardBundle {
    int _coinRewardAmount = 0;
    int _entgyRewardAmount = 0;
    std::vector<PowerupPack> _powerupPacks;

    void CreatePowerupPack(int amount, Powerups type, bool isLimitedTime = false);
};

}  // namespace nelka
