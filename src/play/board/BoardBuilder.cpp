/*
 * Turns a stage's layout into tiles and then gives them faces. GenerateTiles sets each tile's
 * resting place and whether it is free, and finally puts the shown pose there. Deal comes after
 * it, since it needs the full number of tiles: it picks the golden ones first and deals faces to
 * the rest.
 */
#include "play/board/BoardBuilder.h"

#include <numeric>

#include "engine/Random.h"
#include "play/board/Board.h"
#include "play/level/Dealing.h"

namespace nelka::BoardBuilder {
namespace {

void GenerateLayers(TileManager& manager, const LevelStage& stage) {
    // A tile is free if nothing lies on it, so the layers above must be placed before its
    // `upTiles` is read.
    for (int layer = int(stage.grid.size()) - 1; layer >= 0; --layer) {
        for (GridPoint cell : stage.grid[layer].tilesPosition) {
            Tile& tile = manager.Create();
            tile.cell = cell;
            tile.layerOrder = layer;
            manager.PlaceOnBoard(tile);
            tile.Switch(tile.upTiles.empty());
        }
    }
}

void GenerateTilePacks(TileManager& manager, const LevelStage& stage) {
    // Half a tile of air under the lowest row of places, the first row where the layers hold no tile.
    const int packAreaTop = std::max(stage.Size().y - 2, 0) + 3;
    manager.tilePacksNumber = int(stage.tilePacks.size());
    // The stash shares this list: with 4 packs, entries 0 to 3 are packs and the stash slots
    // follow from 4 on.
    manager.tilePacks.assign(manager.tilePacksNumber + TileManager::stashSlots, {});
    for (int number = 0; number < manager.tilePacksNumber; ++number) {
        const TilePack& pack = stage.tilePacks[number];
        const QPointF back = Tile::WorldPoint({pack.position.x, pack.position.y + packAreaTop});
        const QPointF step = TileManager::TilePackDirectionVector(pack.direction) * TileManager::tilePackDistance;
        manager.tilePacks[number].tilePacDirection = pack.direction;
        for (int index = 0; index < pack.numbers; ++index) {
            Tile& tile = manager.Create();
            tile.isTilePack = true;
            tile.tilepackNumber = number;
            tile.position = back + step * index;
            tile.pose.order = index;
            // Only the last tile of a pack is free. It has the highest order and so lies over the
            // others.
            tile.Switch(index == pack.numbers - 1);
            manager.tilePacks[number].tiles.push_back(&tile);
        }
    }
}

void SetGolden(TileManager& manager, int goldenNumber) {
    manager.goldenTiles = manager.tiles;
    Random::Shared().Shuffle(manager.goldenTiles);
    // There must be at least `goldenNumber` tiles: a larger size would fill the list up with null
    // pointers for the loop below.
    manager.goldenTiles.resize(goldenNumber);
    for (Tile* tile : manager.goldenTiles) {
        tile->isGolden = true;
        tile->type = goldenFace;
    }
}

}  // namespace

void GenerateTiles(Board& board, const LevelStage& stage) {
    GenerateLayers(board.tileManager, stage);
    GenerateTilePacks(board.tileManager, stage);
    for (Tile* tile : board.tileManager.tiles) tile->pose.position = tile->position;
}

void SetFaces(Board& board, const std::vector<int>& faces) {
    auto face = faces.begin();
    for (Tile* tile : board.tileManager.tiles) {
        // Golden tiles use up no face. If the faces run out, the remaining tiles keep the type
        // they have.
        if (!tile->isGolden && face != faces.end()) tile->type = *face++;
    }
}

void Deal(Board& board, int unlockedFaces, int faceCount, int goldenTriples) {
    const int goldenNumber = 3 * goldenTriples;
    SetGolden(board.tileManager, goldenNumber);
    // With 60 tiles and 2 golden triples, 6 tiles turn golden and 54 faces are dealt.
    SetFaces(board, FindTypesWithCount(unlockedFaces, faceCount, int(board.tileManager.tiles.size()) - goldenNumber));
    board.powerupSystems.Shuffle();
}

std::vector<int> FindTypesWithCount(int unlockedFaces, int faceCount, int tileCount) {
    // With 10 faces unlocked the candidates are 0 to 8. With one or none, face 0 is still there,
    // so the clamp below has a valid range.
    std::vector<int> candidates(std::max(unlockedFaces - 1, 1));
    std::iota(candidates.begin(), candidates.end(), 0);
    Random::Shared().Shuffle(candidates);
    // The list is shuffled already, so cutting it short makes a random choice of faces.
    candidates.resize(std::clamp(faceCount, 1, int(candidates.size())));
    return DealTriples(candidates, tileCount);
}

}  // namespace nelka::BoardBuilder
