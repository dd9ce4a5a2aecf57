#pragma once

#include <vector>

namespace nelka {

/// A slot of the collect bar as its rules see it. A tile that is still flying holds its slot, but matches only once it
/// has landed.
struct BarSlot {
    int face = 0;
    bool landed = false;

    bool operator==(const BarSlot&) const = default;
};

/// The collect bar in slot order, flying tiles included. It may hold more tiles than it has slots while a triple is
/// pending.
using PlainBar = std::vector<BarSlot>;

/// What a tile's landing leads to.
enum class Landing { Stays, Triple, Lost };

/// The rules of the collect bar, over a bar without tiles or time, so that each can be read off a table of cases.
namespace BarRules {

/// The slot that a tapped tile of this face flies to: behind the last of its kind, or else at the end.
int FilingSlot(const PlainBar& bar, int face);
/// Whether three tiles of that face have landed.
bool CheckMatch(const PlainBar& bar, int face);
/// Lands the tile in `slot`. Three landed tiles of its face vanish; otherwise a bar of `size` slots may be full.
Landing Land(PlainBar& bar, int slot, int size);
/// The tiles that will be left when every pending triple has vanished, flying tiles counted.
int StayingTiles(const PlainBar& bar);
/// Whether the tiles that stay fill the bar: input stops from the tap on.
bool IsGoingToLose(const PlainBar& bar, int size);
/// Whether the level is lost now. A near tile can overtake the third of a triple, so a bar that will be full is
/// lost only once enough of its tiles have landed.
bool IsLost(const PlainBar& bar, int size);

}  // namespace BarRules
}  // namespace nelka
