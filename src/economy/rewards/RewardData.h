#pragma once

#include "economy/rewards/BundleReward.h"

/// The names of the rewards' pictures.
namespace nelka::RewardData {

/// Empty for None and for unknown types.
QString GetIcon(BundleRewardType type);
inline QString GetPowerupIcon(Powerups type, bool isLimitedTime = false) {
    return GetIcon(RewardTypeOf(type, isLimitedTime));
}
inline QString GetBoosterIcon(PreBoosterType type) {
    return GetIcon(RewardTypeOf(type));
}
inline QString GetCoinIcon() {
    return GetIcon(BundleRewardType::Coin);
}
inline QString GetInfiniteEnergyIcon() {
    return GetIcon(BundleRewardType::InfiniteEnergy);
}
inline QString GetGemIcon() {
    return "rewards/diamond";
}
inline QString GetChestKeyIcon() {
    return "rewards/key";
}
inline QString GetScoreIcon() {
    return "rewards/trophy";
}

}  // namespace nelka::RewardData
