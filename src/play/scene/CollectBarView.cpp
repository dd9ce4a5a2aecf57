/*
 * Follows the collect bar: a change of grants animates the extra slot, a reset clears it at once,
 * and each frame tests for the last free slot.
 */
#include "play/scene/CollectBarView.h"

#include "core/EventBroker.h"
#include "play/board/Board.h"

namespace nelka {

CollectBarView::CollectBarView(Board& board) : board(board) {
    board.collectBar.grantsChanged.Add(*this, &CollectBarView::ShowGrants);
    EventBroker::OnResetCollectBarSize.Add(*this, &CollectBarView::ResetCollectBarSize);
}

void CollectBarView::ResetCollectBarSize() {
    node.StopTweens();
    node.Set("grants", 0);
    node.Set("extra", 0);
}

void CollectBarView::ShowGrants() {
    const int grants = board.collectBar.BarBoosterCount();
    node.Set("grants", grants);
    // A tween still running from an earlier change would go on writing "extra".
    node.StopTweens();
    PropertyTo(node, "extra", grants > 0 ? 1 : 0, 0.3).SetEase(grants > 0 ? Ease::OutBack : Ease::OutQuad);
    extraSlotSparks.Play();
}

void CollectBarView::LateUpdate() {
    // With seven slots this turns true at six staying tiles.
    const bool isNow = board.collectBar.StayingTiles() >= board.collectBar.CurrentBarSize() - 1;
    if (std::exchange(nearlyFull, isNow) != isNow) node.Set("nearlyFull", isNow);
}

}  // namespace nelka
