#pragma once

#include "economy/rewards/BundleReward.h"

namespace nelka {

/// A chest that a span of won levels fills.
struct BaseChestData {
    int RequireLevels = -1;
    int UnlockAtLevel = -1;  ///< The number of the level that ends the span.
    bool IsTaken = false;    ///< Ready to be opened. Like IsOpened, it lasts only for this run.
    bool IsOpened = false;
};

struct JourneyBundle {
    int backgroundRewardAmount = 0;
    int tileRewardAmount = 0;
    /// What all the chests before this one have unlocked.
    int totalBackgroundAmount = 0;
    int totalTileAmount = 0;
};
NELKA_RECORD(JourneyBundle, backgroundRewardAmount, tileRewardAmount, totalBackgroundAmount, totalTileAmount)

/// Unlocks tile faces and board backgrounds.
struct JourneyChestData : BaseChestData {
    JourneyBundle journeyBundle;
};
NELKA_RECORD(JourneyChestData, RequireLevels, UnlockAtLevel, journeyBundle)

struct LevelBundle {
    RewardList bundleRewardList;
};
NELKA_RECORD(LevelBundle, bundleRewardList)

/// Pays coins, infinite hearts and power-ups.
struct LevelChestData : BaseChestData {
    LevelBundle levelBundle;
};
NELKA_RECORD(LevelChestData, RequireLevels, UnlockAtLevel, levelBundle)

/// content/chests.json: both rows of chests, each span beginning where the one before it ends.
struct ChestData {
    std::vector<JourneyChestData> journeyChestData;
    std::vector<LevelChestData> levelChestData;

    static ChestData Load();
    void Check() const;
};
NELKA_RECORD(ChestData, journeyChestData, levelChestData)

}  // namespace nelka
