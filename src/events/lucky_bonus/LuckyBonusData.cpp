/*
 * Loads the lucky bonus's content and states the rules it must meet: a board that can be
 * uncovered, a fixed number of missions, and set costs and prize types. The check of the whole
 * covers the layout first and then each mission in turn.
 */
#include "events/lucky_bonus/LuckyBonusData.h"

#include "engine/Assets.h"

namespace nelka {
namespace {

using enum BundleRewardType;

// Order and length count too: Undo before Coin does not match.
bool HoldsExactly(const RewardList& rewards, const std::vector<BundleRewardType>& types) {
    return std::ranges::equal(rewards, types, {}, &BundleReward::type);
}

void CheckMission(const MissionRewardDetails& mission, int number) {
    const QString field = QString("LevelRewards[%1]").arg(number);
    // Numbers start at 0, so missions 0 and 1 must be free, and from 2 on a cost of 0 or more is
    // allowed.
    const bool mayCost = number >= LuckyBonusData::freeMissionCount;
    Require(mayCost ? mission.Cost >= 0 : mission.Cost == 0, field, mayCost ? "has a negative cost" : "must be free");
    // Prize leaves out empty lines, so a chest may list some zero amounts, but not only zeros.
    Require(!mission.Prize(1).empty(), field, "must pay something");
    if (mission.IsChest) {
        Require(HoldsExactly(mission.bundleRewards, {Coin, Undo, Stash, Shuffle}), field,
                "must list Coin, Undo, Stash and Shuffle");
    } else {
        Require(HoldsExactly(mission.bundleRewards, {Coin}), field, "must list Coin alone");
    }
}

}  // namespace

void LevelDetails::Check() const {
    Require(!TileTypes.empty() && TilesDetails.size() == 3 * TileTypes.size(), "TilesDetails",
            "must hold three tiles for each entry of TileTypes");
    Require(deckSlots > 3, "deckSlots", "must be above 3");
    std::vector<int> lyingOn(TilesDetails.size());
    // Goes from the last tile to the first. As a tile may lie only on earlier ones, everything on
    // top of it has been counted by the time it is checked: if tile 2 lies on 0 and 1, both stand
    // at 1 before their turn.
    for (int index = int(TilesDetails.size()) - 1; index >= 0; --index) {
        const TileDetails& tile = TilesDetails[index];
        const QString field = QString("TilesDetails[%1]").arg(index);
        Require(tile.AboveTilesCount == lyingOn[index], field, "must count the tiles that lie on it");
        Require(!tile.MustBeHidden || lyingOn[index] > 0, field, "is hidden, and no tile would uncover it");
        for (const int below : tile.BelowTilesIndex) {
            // Must precede the count below, which uses `below` as an index.
            Require(below >= 0 && below < index, field, "can lie only on earlier tiles");
            ++lyingOn[below];
        }
    }
}

RewardList MissionRewardDetails::Prize(int gain) const {
    RewardList prize;
    for (const auto& [type, amount] : bundleRewards) {
        // With a gain of 3, Coin 50 and Undo 0 become Coin 150 alone.
        if (amount > 0) prize.push_back({type, gain * amount});
    }
    return prize;
}

LuckyBonusData LuckyBonusData::Load() {
    return LoadContent<LuckyBonusData>("lucky_bonus.json");
}

void LuckyBonusData::Check() const {
    levelDetails.Check();
    Require(LevelRewards.size() == missionCount, "LevelRewards", QString("must hold %1 missions").arg(missionCount));
    for (int number = 0; number < missionCount; ++number) CheckMission(LevelRewards[number], number);
}

}  // namespace nelka
