#pragma once

#include "economy/rewards/BundleData.h"

namespace nelka {

/// content/challenge.json: the challenge's prize.
struct ChallengeData {
    /// Only the first is used. Its second entry, if it has one, is the coins.
    std::vector<BundleData> rewards;

    RewardList Prize() const { return rewards.empty() ? RewardList() : rewards.front().rewards; }

    static ChallengeData Load();
    void Check() const;
};

}  // namespace nelka
