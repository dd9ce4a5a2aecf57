/*
 * Loads the chest tables and holds them to the rules ChestManager builds on: rows that are not
 * empty, spans that join without gaps, and totals that agree with the chests before them.
 */
#include "events/chests/ChestData.h"

#include "engine/Assets.h"

namespace nelka {
namespace {

// Spans of 3, 5 and 4 levels must end at levels 3, 8 and 12. Since each span is positive,
// UnlockAtLevel rises strictly along the row, and the binary search in ChestManager depends on
// that order.
template <class Chest>
void CheckSpans(const std::vector<Chest>& chests, const QString& field) {
    Require(!chests.empty(), field, "must hold a chest");
    int lastLevel = 0;
    for (const Chest& chest : chests) {
        Require(chest.RequireLevels > 0 && lastLevel + chest.RequireLevels == chest.UnlockAtLevel, field,
                QString("the chest of level %1 must begin where the one before it ends").arg(chest.UnlockAtLevel));
        lastLevel = chest.UnlockAtLevel;
    }
}

// A chest's totals leave out its own reward, so they are compared before it is added: chests
// unlocking 2, 3 and 1 tiles carry the totals 0, 2 and 5.
void CheckTotals(const std::vector<JourneyChestData>& chests) {
    int tiles = 0;
    int backgrounds = 0;
    for (const JourneyChestData& chest : chests) {
        const JourneyBundle& bundle = chest.journeyBundle;
        Require(bundle.totalTileAmount == tiles && bundle.totalBackgroundAmount == backgrounds, "journeyChestData",
                QString("the totals at level %1 must add up the chests before it").arg(chest.UnlockAtLevel));
        tiles += bundle.tileRewardAmount;
        backgrounds += bundle.backgroundRewardAmount;
    }
}

bool FitsLevelChest(const BundleReward& reward) {
    using enum BundleRewardType;
    constexpr std::array kinds{Coin, InfiniteEnergy, Shuffle, Stash, Undo};
    return reward.amount > 0 && std::ranges::count(kinds, reward.type) > 0;
}

}  // namespace

ChestData ChestData::Load() {
    return LoadContent<ChestData>("chests.json");
}

void ChestData::Check() const {
    CheckSpans(journeyChestData, "journeyChestData");
    CheckSpans(levelChestData, "levelChestData");
    CheckTotals(journeyChestData);
    for (const LevelChestData& chest : levelChestData) {
        Require(std::ranges::all_of(chest.levelBundle.bundleRewardList, FitsLevelChest), "levelChestData",
                QString("the chest of level %1 holds what no level chest can pay").arg(chest.UnlockAtLevel));
    }
}

}  // namespace nelka
