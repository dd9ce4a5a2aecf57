/*
 * Remembers the tile under a beginning touch and takes it if the touch ends there. Both ends check
 * the blockers, since one may have been added in between. A special tile leaves the board and
 * fires, while an ordinary one passes through the undo list and the golden tiles to the bar.
 */
#include "play/board/InputManager.h"

#include "play/board/Board.h"
#include "play/board/SpecialTile.h"

namespace nelka {

Tile* InputManager::TileAt(QPointF point) const {
    Tile* top = nullptr;
    for (Tile* tile : board.tileManager.InPlay()) {
        const QPointF offset = point - tile->pose.position;
        if (!tile->isOn || std::abs(offset.x()) > 0.5 || std::abs(offset.y()) > 0.5) continue;
        // Of two tiles with the same order, the one found first stays on top.
        if (!top || tile->pose.order > top->pose.order) top = tile;
    }
    return top;
}

void InputManager::RayClickSelection(QPointF point) {
    CancelSelectedTileAnimation();
    if (!board.inputBlockers.IsEmpty()) return;
    selectedTile = TileAt(point);
    if (!selectedTile) return;
    board.sound.Raise("TAP");
    selectedTile->pose.inFront = true;
    if (!selectedTile->AsSpecial()) selectedTile->ScaleTo(1.3, 0.08);
}

void InputManager::RayClick(QPointF point) {
    if (!selectedTile || !board.inputBlockers.IsEmpty() || TileAt(point) != selectedTile) {
        return CancelSelectedTileAnimation();
    }
    // The selection is cleared first, so a later cancel cannot touch a tile that has been taken.
    Tile& tile = *std::exchange(selectedTile, nullptr);
    SpecialTile* special = tile.AsSpecial();
    if (!special) return Take(tile);
    board.tileManager.UnregisterTile(tile);
    board.tileManager.RemoveFromPlay(tile);
    special->SpecialAction();
}

// The tile stays in front, as the touch has put it, until it lands in CollectBar::Arrive.
void InputManager::Take(Tile& tile) {
    tile.ScaleTo(1, 0.5).SetEase(Ease::OutQuint);
    tile.SetColor(0);
    board.tileTapped.Raise(tile);
    board.powerupSystems.collectedTilesToUndo.push_back(&tile);
    board.goldenTileSystem.ManageGoldenTiles(tile);
    board.goldenTileSystem.Collect(tile);
    board.tileManager.UnregisterTile(tile);
    board.collectBar.SetTileToCollectBar(tile);
}

void InputManager::CancelSelectedTileAnimation() {
    Tile* tile = std::exchange(selectedTile, nullptr);
    if (!tile) return;
    tile->pose.inFront = false;
    tile->ScaleTo(1, 0.15);
}

}  // namespace nelka
