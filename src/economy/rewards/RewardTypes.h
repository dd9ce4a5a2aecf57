#pragma once

#include <optional>
#include <span>

#include "economy/rewards/BundleReward.h"
#include "services/analytics/ResourceType.h"

namespace nelka {

/// Where a granted reward goes.
enum class Grant {
    Nothing,         ///< None, and numbers that a newer server sends
    Coins,           ///< the wallet
    InfiniteHearts,  ///< minutes of endless hearts
    DoubleRewards,   ///< minutes in which level rewards are doubled
    Powerup,         ///< pieces of a power-up
    LimitedPowerup,  ///< minutes of a power-up for free
    Booster,         ///< pieces of a booster picked before a level
};

/// What the game knows of one reward type. Each type has one row, in the order of BundleRewardType.
struct RewardKind {
    BundleRewardType type;
    Grant grant;
    const char* picture;                   ///< under rewards/
    std::optional<ResourceType> resource;  ///< what analytics call it
    Powerups powerup = Powerups::None;
    PreBoosterType booster = PreBoosterType::None;
};

/// Every row, None first.
std::span<const RewardKind> RewardKinds();
/// The row of None for a number that no row has.
const RewardKind& KindOf(BundleRewardType type);

}  // namespace nelka
