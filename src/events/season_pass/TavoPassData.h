#pragma once

#include "economy/purchase/ShopABTestData.h"
#include "events/season_pass/TavoPassType.h"

namespace nelka {

struct TavoPassRewardData {
    int count = 0;  ///< Minutes for the timed types.
    TavoPassType battlePassType = TavoPassType::Normal;
    BundleRewardType rewardType = BundleRewardType::None;

    BundleReward Reward() const { return {rewardType, count}; }
};
NELKA_RECORD(TavoPassRewardData, count, battlePassType, rewardType)

/// What one tier offers to one kind of pass.
struct TavoPassTierData {
    int tierNumber = 0;
    /// The season's total at which the tier is reached.
    int requiredTrophies = 0;
    std::vector<TavoPassRewardData> rewards;

    TavoPassType Kind() const { return rewards.front().battlePassType; }
    RewardList Rewards() const;
};
NELKA_RECORD(TavoPassTierData, tierNumber, requiredTrophies, rewards)

/// The ladder that trophies climb: the tiers of the table, then extra ones that only fill the vault.
struct TavoPassTiers {
    static constexpr int lastTier = 20;
    static constexpr int extraTiers = 19;

    /// By ascending tier; a tier has at most one premium row and one other.
    std::vector<TavoPassTierData> tierData;

    /// The trophies between this tier and the one before it.
    int CostOf(int tier) const;
    /// The total at which this tier is reached.
    int TotalFor(int tier) const;
    /// The tier that a player with this total works on. Tier 0 is always behind them.
    int TierInProgress(int total) const;
    void Check() const;
};
NELKA_RECORD(TavoPassTiers, tierData)

/// content/season_pass.json
struct TavoPassData {
    TavoPassTiers tavoPassTiers;
    TestedBundle noramlPassData;
    TestedBundle premiumPassData;

    void Check() const;
};
NELKA_RECORD(TavoPassData, tavoPassTiers, noramlPassData, premiumPassData)

}  // namespace nelka
