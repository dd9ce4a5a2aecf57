/*
 * Works out where a tile is filed in the bar, whether its landing completes a triple, and whether
 * the bar is lost. Looking ahead counts all tiles, while a match counts landed ones only.
 */
#include "play/board/BarRules.h"

#include <algorithm>
#include <map>

namespace nelka::BarRules {

int FilingSlot(const PlainBar& bar, int face) {
    // Searching backwards gives the place after the last equal face: with faces 5, 7, 5, 2, a new
    // 5 goes to slot 3.
    const auto lastOfFace = std::ranges::find(bar.rbegin(), bar.rend(), face, &BarSlot::face);
    return int(lastOfFace == bar.rend() ? bar.size() : bar.rend() - lastOfFace);
}

bool CheckMatch(const PlainBar& bar, int face) {
    return std::ranges::count(bar, BarSlot{face, true}) >= 3;
}

Landing Land(PlainBar& bar, int slot, int size) {
    BarSlot& landing = bar.at(slot);
    landing.landed = true;
    // Asked before the loss, so a triple completed in a full bar still counts.
    if (CheckMatch(bar, landing.face)) return Landing::Triple;
    return IsLost(bar, size) ? Landing::Lost : Landing::Stays;
}

int StayingTiles(const PlainBar& bar) {
    std::map<int, int> counts;
    int staying = 0;
    // Every third tile of a face takes back the two before it: faces 1, 1, 1, 2 give 1 + 1 - 2 + 1
    // = 1.
    for (const BarSlot& slot : bar) staying += ++counts[slot.face] % 3 == 0 ? -2 : 1;
    return staying;
}

bool IsGoingToLose(const PlainBar& bar, int size) {
    return StayingTiles(bar) >= size;
}

bool IsLost(const PlainBar& bar, int size) {
    return std::ranges::count(bar, true, &BarSlot::landed) >= size && IsGoingToLose(bar, size);
}

}  // namespace nelka::BarRules
