/*
 * Answers questions about reward types from the rows of the reward table instead of switching over
 * the types. Going from a type to its data is a direct KindOf(); going back from a power-up or a
 * booster is a search through RewardKinds(). The texts build on the same lookup, since the grant
 * decides whether an amount reads as minutes.
 */
#include "economy/rewards/BundleReward.h"

#include <algorithm>

#include "economy/rewards/RewardTypes.h"
#include "engine/Persian.h"

namespace nelka {
namespace {

const RewardKind* Find(std::function<bool(const RewardKind&)> matches) {
    const auto kinds = RewardKinds();
    const auto found = std::ranges::find_if(kinds, matches);
    // The pointer stays valid after `kinds` is gone, because the span only views the constant
    // table.
    return found == kinds.end() ? nullptr : &*found;
}

BundleRewardType TypeOf(const RewardKind* kind) {
    return kind ? kind->type : BundleRewardType::None;
}

}  // namespace

bool IsKnownReward(BundleRewardType type) {
    return KindOf(type).grant != Grant::Nothing;
}

bool GrantsAnything(const RewardList& rewards) {
    // A known type with an amount of 0 does not count, and an empty list gives false.
    return std::ranges::any_of(
        rewards, [](const BundleReward& reward) { return IsKnownReward(reward.type) && reward.amount > 0; });
}

bool IsTimedReward(BundleRewardType type) {
    const Grant grant = KindOf(type).grant;
    return grant == Grant::InfiniteHearts || grant == Grant::DoubleRewards || grant == Grant::LimitedPowerup;
}

Powerups PowerupOf(BundleRewardType type) {
    return KindOf(type).powerup;
}

PreBoosterType BoosterOf(BundleRewardType type) {
    return KindOf(type).booster;
}

BundleRewardType RewardTypeOf(Powerups powerup, bool isLimitedTime) {
    const Grant grant = isLimitedTime ? Grant::LimitedPowerup : Grant::Powerup;
    // The grant has to match too, since each power-up has two rows: Shuffle gives Shuffle, or
    // LTShuffle when limited.
    return TypeOf(Find([&](const RewardKind& kind) { return kind.grant == grant && kind.powerup == powerup; }));
}

BundleRewardType RewardTypeOf(PreBoosterType booster) {
    return TypeOf(
        Find([&](const RewardKind& kind) { return kind.grant == Grant::Booster && kind.booster == booster; }));
}

QString RewardAmountText(const BundleReward& reward) {
    return IsTimedReward(reward.type) ? DurationText(reward.amount) : Extention::ToFixFarsi(reward.amount);
}

QString DurationText(int minutes) {
    using Extention::ToFixFarsi;
    // 120 reads as 2 hours, but 90 stays 90 minutes.
    if (minutes % 60 == 0) return ToFixFarsi("ساعت") + " " + ToFixFarsi(minutes / 60);
    return ToFixFarsi("دقیقه") + " " + ToFixFarsi(minutes);
}

}  // namespace nelka
