/*
 * Turns a table of tiers into costs and totals of trophies, and checks the season's data. The
 * table holds the total needed for each regular tier, and such a tier's cost is the difference
 * between two totals. Extra tiers past the last one are reckoned without rows: their fixed costs
 * are added up instead. TotalFor relies on Check for a table without gaps.
 */
#include "events/season_pass/TavoPassData.h"

#include <set>

#include "engine/Assets.h"
#include "events/common/EventRewards.h"

namespace nelka {
namespace {

constexpr int lastCheapExtraTier = 27;
constexpr int cheapExtraCost = 5;
constexpr int extraCost = 10;

void CheckRewards(const TavoPassTierData& row, const QString& name) {
    Require(!row.rewards.empty(), name, "has no reward");
    for (const TavoPassRewardData& reward : row.rewards) {
        Require(CanHandOver(reward.Reward()), name, "has a reward that grants nothing");
        Require(reward.battlePassType == row.Kind(), name, "mixes kinds of pass");
    }
}

void CheckOrder(const TavoPassTierData& row, const TavoPassTierData& before, const QString& name) {
    const bool isSame = row.tierNumber == before.tierNumber && row.requiredTrophies == before.requiredTrophies;
    const bool isNext = row.tierNumber == before.tierNumber + 1 && row.requiredTrophies > before.requiredTrophies;
    Require(isSame || isNext, name, "must be of the same tier as the row before it, or of the next with more trophies");
}

}  // namespace

RewardList TavoPassTierData::Rewards() const {
    RewardList list;
    for (const TavoPassRewardData& reward : rewards) list.push_back(reward.Reward());
    return list;
}

int TavoPassTiers::CostOf(int tier) const {
    if (tier > lastTier) return tier <= lastCheapExtraTier ? cheapExtraCost : extraCost;
    return tier <= 0 ? 0 : TotalFor(tier) - TotalFor(tier - 1);
}

int TavoPassTiers::TotalFor(int tier) const {
    // Steps down one tier at a time until it reaches the table. If tier 27 is an extra one with a
    // total of 300, tier 28 needs 310.
    if (tier > lastTier) return TotalFor(tier - 1) + CostOf(tier);
    // A tier can have two rows, but CheckOrder makes their totals equal, so the first will do.
    const auto row = std::ranges::find(tierData, tier, &TavoPassTierData::tierNumber);
    return row == tierData.end() ? 0 : row->requiredTrophies;
}

// If tier 1 needs 10 and tier 2 needs 25, a total of 12 gives 2; reaching a total exactly
// completes its tier. With every tier done, the result is one past the last extra tier.
int TavoPassTiers::TierInProgress(int total) const {
    int tier = 1;
    while (tier <= lastTier + extraTiers && total >= TotalFor(tier)) ++tier;
    return tier;
}

void TavoPassTiers::Check() const {
    // The two ends and CheckOrder's steps of 0 or 1 together leave no tier out.
    Require(!tierData.empty() && tierData.front().tierNumber == 0 && tierData.back().tierNumber == lastTier, "tierData",
            QString("must run from tier 0 to tier %1").arg(lastTier));
    std::set<std::pair<int, bool>> places;
    for (size_t i = 0; i < tierData.size(); ++i) {
        const TavoPassTierData& row = tierData[i];
        const QString name = QString("tierData[%1]").arg(i);
        CheckRewards(row, name);
        if (i > 0) CheckOrder(row, tierData[i - 1], name);
        Require(places.emplace(row.tierNumber, row.Kind() == TavoPassType::PremimumPass).second, name,
                "a tier has at most one premium row and one other");
    }
}

void TavoPassData::Check() const {
    tavoPassTiers.Check();
    for (const TestedBundle* pass : {&noramlPassData, &premiumPassData}) {
        for (const BundleData* sold : {&pass->bundle, &pass->aBTestBundle}) {
            Require(!sold->productId.isEmpty() && sold->price > 0, "bundle", "needs a productId and a price");
        }
    }
}

}  // namespace nelka
