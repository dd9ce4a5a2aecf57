/*
 * Loads the challenge's prize and checks that each entry has an amount and a type that fits its
 * position.
 */
#include "events/challenge/ChallengeData.h"

#include "engine/Assets.h"

namespace nelka {

NELKA_RECORD(ChallengeData, rewards)

namespace {

constexpr size_t coinIndex = 1;

bool IsChallengeItem(BundleRewardType type) {
    using enum BundleRewardType;
    // Multiple is kept out although IsTimedReward may accept it.
    return type == Shuffle || type == Stash || (IsTimedReward(type) && type != Multiple);
}

}  // namespace

ChallengeData ChallengeData::Load() {
    return LoadContent<ChallengeData>("challenge.json");
}

// An empty prize passes, as does one with a single entry: coins are demanded only of the second
// entry, at index 1.
void ChallengeData::Check() const {
    const RewardList prize = Prize();
    for (size_t i = 0; i < prize.size(); ++i) {
        const QString field = QString("rewards[0].rewards[%1]").arg(i);
        Require(prize[i].amount > 0, field, "its amount must be above 0");
        if (i == coinIndex) {
            Require(prize[i].type == BundleRewardType::Coin, field, "must be Coin");
        } else {
            Require(IsChallengeItem(prize[i].type), field,
                    "must be Shuffle, Stash, InfiniteEnergy or a timed power-up");
        }
    }
}

}  // namespace nelka
