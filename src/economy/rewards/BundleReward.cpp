#include "economy/rewards/BundleReward.h"

#include <algorithm>

#include "engine/Persian.h"

namespace nelka {
namespace {

using enum BundleRewardType;

struct PowerupRewards {
    Powerups powerup;
    BundleRewardType plain;
    BundleRewardType limitedTime;
};

constexpr PowerupRewards powerupRewards[] = {
    {Powerups::Stash, Stash, LTStash},
    {Powerups::Undo, Undo, LTUndo},
    {Powerups::Shuffle, Shuffle, LTShuffle},
    {Powerups::Magnet, Magnet, LTMagnet},
};

constexpr std::pair<PreBoosterType, BundleRewardType> boosterRewards[] = {
    {PreBoosterType::Kite, Kite},
    {PreBoosterType::Spring, Spring},
    {PreBoosterType::ExtraSlot, ExtraSlot},
};

}  // namespace

bool IsKnownReward(BundleRewardType type) {
    return type > None && type <= ExtraSlot;
}

bool GrantsAnything(const RewardList& rewards) {
    return std::ranges::any_of(
        rewards, [](const BundleReward& reward) { return IsKnownReward(reward.type) && reward.amount > 0; });
}

bool IsTimedReward(BundleRewardType type) {
    return type == InfiniteEnergy || type == Multiple || (type >= LTShuffle && type <= LTMagnet);
}

Powerups PowerupOf(BundleRewardType type) {
    for (const PowerupRewards& row : powerupRewards) {
        if (type == row.plain || type == row.limitedTime) return row.powerup;
    }
    return Powerups::None;
}

PreBoosterType BoosterOf(BundleRewardType type) {
    for (const auto& [booster, reward] : boosterRewards) {
        if (type == reward) return booster;
    }
    return PreBoosterType::None;
}

BundleRewardType RewardTypeOf(Powerups powerup, bool isLimitedTime) {
    for (const PowerupRewards& row : powerupRewards) {
        if (powerup == row.powerup) return isLimitedTime ? row.limitedTime : row.plain;
    }
    return None;
}

BundleRewardType RewardTypeOf(PreBoosterType booster) {
    for (const auto& [candidate, reward] : boosterRewards) {
        if (booster == candidate) return reward;
    }
    return None;
}

QString RewardAmountText(const BundleReward& reward) {
    return IsTimedReward(reward.type) ? DurationText(reward.amount) : Extention::ToFixFarsi(reward.amount);
}

QString DurationText(int minutes) {
    using Extention::ToFixFarsi;
    if (minutes % 60 == 0) return ToFixFarsi("ساعت") + " " + ToFixFarsi(minutes / 60);
    return ToFixFarsi("دقیقه") + " " + ToFixFarsi(minutes);
}

}  // namespace nelka
