#pragma once

#include <vector>

#include "play/powerups/Powerups.h"

namespace nelka {

struct PowerupPack {
    int amount = 0;  ///< Minutes when limited-time.
    Powerups type = Powerups::None;
    bool isLimitedTime = false;
};

/// Rewards won but not yet shown on the home screen. The power-ups have been granted already. Minutes of infinite
/// hearts must outlast a kill, so they wait in GameInitializer::pendingInfiniteMinutes instead.
struct RewardBundle {
    int _coinRewardAmount = 0;
    std::vector<PowerupPack> _powerupPacks;

    void CreatePowerupPack(int amount, Powerups type, bool isLimitedTime = false);
};

}  // namespace nelka
