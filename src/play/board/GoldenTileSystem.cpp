/*
 * Wears down the covers of free golden tiles, counted in `brokenTime`, and sends a cover that is
 * left when its tile is taken to the counter.
 */
#include "play/board/GoldenTileSystem.h"

#include "play/board/Board.h"

namespace nelka {

void GoldenTileSystem::ManageGoldenTiles(const Tile& taken) {
    for (Tile* golden : board.tileManager.GoldenTiles()) {
        if (!golden->isOn || golden == &taken || !golden->HasCover()) continue;
        --golden->brokenTime;
        board.animations.Shake(*golden);
        // HasCover is asked again after the countdown, so the last crack shatters.
        board.burst.Raise(golden->HasCover() ? Burst::Crack : Burst::Shatter, golden->pose.position);
    }
}

void GoldenTileSystem::Collect(Tile& tile) {
    if (tile.HasCover()) {
        board.animations.GoldenTileAnimation(tile.pose.position);
        tile.isGolden = false;
    }
    board.tileManager.ForgetGolden(tile);
}

}  // namespace nelka
