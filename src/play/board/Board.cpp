/*
 * Clears the stage, keeps the bar and the stash in step with the anchors and decides when the
 * stage is won. A tile's `position` is where it belongs and its `pose` where it is shown; they
 * differ while it flies. Steps that concern one system alone are left to the board's members.
 */
#include "play/board/Board.h"

#include <algorithm>

namespace nelka {

void Board::Reset() {
    resetting.Raise();
    inputManager.Forget();
    powerupSystems.ClearUndo();
    // GoldenTileAnimation holds a reference to its prop across its waits, so the jobs end before
    // the props are freed.
    for (Owner* system : std::initializer_list<Owner*>{&animations, &powerupSystems, &boosters}) system->StopJobs();
    animations.props.clear();
    tileManager.Reset();
    inputBlockers.Clear();
}

void Board::SetAnchors(const BoardAnchors& moved) {
    if (std::exchange(anchors, moved) == moved) return;
    collectBar.ReorderTheTiles();
    for (int slot = 0; slot < TileManager::stashSlots; ++slot) {
        int height = 0;
        for (Tile* tile : tileManager.StashSlot(slot)) {
            tile->position = StashPoint(slot, ++height);
            if (!tile->IsMoving()) tile->pose.position = tile->position;
        }
    }
}

QPointF Board::StashPoint(int slot, int height) const {
    return anchors.stashCollectPos + QPointF(slot, 0.08 * height);
}

void Board::Park(Tile& tile, int slot) {
    tileManager.Park(tile, slot);
    // The size counts this tile already, so a slot's third tile lies 0.24 above its anchor, as in
    // SetAnchors.
    tile.position = StashPoint(slot, int(tileManager.StashSlot(slot).size()));
}

void Board::Seize(Tile& tile) {
    if (!tileManager.TakeFromBar(tile)) {
        goldenTileSystem.Collect(tile);
        tileManager.UnregisterTile(tile);
    }
    tileManager.RemoveFromPlay(tile);
    tile.StopMoving();
    tile.SetColor(0);
    tile.pose.inFront = true;
}

void Board::Continue() {
    powerupSystems.Stash();
    collectBar.UseBooster();
    inputBlockers.Remove(Blocker::lose);
}

bool Board::CheckWin() const {
    // AsSpecial gives null for an ordinary tile, which fails the test; an empty board passes.
    return std::ranges::all_of(tileManager.InPlay(), &Tile::AsSpecial);
}

void Board::TestForWin() {
    if (inputBlockers.Contains(Blocker::magnet) || inputBlockers.Contains(Blocker::kite)) return;
    if (CheckWin()) cleared.Raise();
}

}  // namespace nelka
