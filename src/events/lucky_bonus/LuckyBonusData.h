#pragma once

#include "economy/rewards/BundleReward.h"

namespace nelka {

/// The three faces of the lucky board. They have nothing to do with the faces of a level.
enum class TileType { Empty, Red, Blue };
NELKA_ENUM(TileType, Empty, Red, Blue)

/// The place of one tile, in tenths of a tile from the board's middle, with y up.
struct TileDetails {
    int X = 0;
    int Y = 0;
    int LayerIndex = 0;
    /// It lies face down, and cannot be tapped until a tile on it has been taken.
    bool MustBeHidden = false;
    int AboveTilesCount = 0;
    std::vector<int> BelowTilesIndex;
};
NELKA_RECORD(TileDetails, X, Y, LayerIndex, MustBeHidden, AboveTilesCount, BelowTilesIndex)

/// The board's layout, from the lowest layer up.
struct LevelDetails {
    std::vector<TileDetails> TilesDetails;
    /// Each entry stands for three tiles.
    std::vector<TileType> TileTypes;
    /// The tiles wear the cover face until they are taken.
    bool IsMiniGame = true;
    /// The board is lost once only one of them is left empty.
    int deckSlots = 6;

    void Check() const;
};
NELKA_RECORD(LevelDetails, TilesDetails, TileTypes, IsMiniGame, deckSlots)

/// One rung of the ladder. The gain multiplies both its cost and its prize.
struct MissionRewardDetails {
    bool IsChest = false;
    int Cost = 0;
    RewardList bundleRewards;

    /// Without the lines of a chest that hold nothing.
    RewardList Prize(int gain) const;
};
NELKA_RECORD(MissionRewardDetails, IsChest, Cost, bundleRewards)

/// content/lucky_bonus.json
struct LuckyBonusData {
    static constexpr int missionCount = 18;
    /// The first missions cost nothing, and luck is kinder in them.
    static constexpr int freeMissionCount = 2;

    LevelDetails levelDetails;
    std::vector<MissionRewardDetails> LevelRewards;

    static LuckyBonusData Load();
    void Check() const;
};
NELKA_RECORD(LuckyBonusData, levelDetails, LevelRewards)

}  // namespace nelka
