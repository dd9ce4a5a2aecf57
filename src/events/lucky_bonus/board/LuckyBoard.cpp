/*
 * Holds the state of one board and settles a tile's face at the moment it is taken. Take uncovers
 * the tiles below, draws a face through DrawType and lowers that face's count; the counts then
 * tell whether the board is won or lost. A caller must ask CanTake first, since Take checks
 * nothing itself.
 */
#include "events/lucky_bonus/board/LuckyBoard.h"

namespace nelka {
namespace {

constexpr int triple = 3;
constexpr double pairChanceWhenFree = 0.35;
constexpr double pairChance = 0.25;

}  // namespace

LuckyBoard::LuckyBoard(const LevelDetails& layout, int missionNumber, Random& random)
    : tiles(layout.TilesDetails),
      taken(tiles.size()),
      deckSlots(layout.deckSlots),
      missionNumber(missionNumber),
      random(random) {
    for (const TileType type : layout.TileTypes) {
        if (!tileTypeCounter.contains(type)) tileTypeList.push_back(type);
        tileTypeCounter[type] += triple;
    }
}

TileType LuckyBoard::Take(int tile) {
    taken[tile] = true;
    for (const int below : tiles[tile].BelowTilesIndex) {
        --tiles[below].AboveTilesCount;
        // One cover taken is enough to reveal a tile, even while others still lie on it.
        tiles[below].MustBeHidden = false;
    }
    const TileType type = DrawType();
    if (--tileTypeCounter[type] == 0) std::erase(tileTypeList, type);
    return type;
}

bool LuckyBoard::IsLost() const {
    // Every face comes in triples, so what is still to come of it tells how many of it wait.
    int waiting = 0;
    // Counts start as multiples of three, so with 5 of a face to come, 5 % 3 = 2 and one waits;
    // with 4, two wait; with 3, none.
    for (const auto& [type, toCome] : tileTypeCounter) waiting += (triple - toCome % triple) % triple;
    return waiting >= deckSlots - 1;
}

TileType LuckyBoard::DrawType() {
    const auto lacksOne = [this](TileType type) { return tileTypeCounter[type] == 1; };
    const auto pair = std::ranges::find_if(tileTypeList, lacksOne);
    // When only one face is left there is nothing to choose, and `others` below would be empty.
    if (pair == tileTypeList.end() || tileTypeList.size() == 1) return random.Pick(tileTypeList);
    if (CalcualteWin()) return *pair;
    std::vector<TileType> others = tileTypeList;
    std::erase(others, *pair);
    return random.Pick(others);
}

bool LuckyBoard::CalcualteWin() {
    return random.Chance(missionNumber < LuckyBonusData::freeMissionCount ? pairChanceWhenFree : pairChance);
}

}  // namespace nelka
