#pragma once

#include <map>

#include "engine/Random.h"
#include "events/lucky_bonus/LuckyBonusData.h"

namespace nelka {

/// The rules of one lucky board. A tile has no face until it is taken: then chance decides whether it completes a
/// pair that waits in the deck, so the order of the taps makes no difference.
class LuckyBoard {
public:
    LuckyBoard(const LevelDetails& layout, int missionNumber, Random& random);

    bool IsHidden(int tile) const { return tiles[tile].MustBeHidden; }
    /// A covered tile is drawn grey, but can be taken unless it is hidden.
    bool IsCovered(int tile) const { return tiles[tile].AboveTilesCount > 0; }
    bool CanTake(int tile) const { return !taken[tile] && !IsHidden(tile) && !IsOver(); }
    /// Draws the tile's face and puts it into the deck, where three of a face vanish.
    TileType Take(int tile);

    bool IsWon() const { return tileTypeList.empty(); }
    bool IsLost() const;
    bool IsOver() const { return IsWon() || IsLost(); }

private:
    TileType DrawType();
    bool CalcualteWin();

    std::vector<TileDetails> tiles;
    std::vector<bool> taken;
    const int deckSlots;
    const int missionNumber;
    Random& random;
    /// How many of each face are still to be given out, and the faces that have any, in the layout's order.
    std::map<TileType, int> tileTypeCounter;
    std::vector<TileType> tileTypeList;
};

}  // namespace nelka
