/*
 * Answers geometric and counting questions about a level's stages. Layers are stored bottom first,
 * so the methods that care about covering or build order walk them backwards.
 */
#include "play/level/LevelSO.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Random.h"

namespace nelka {

bool Overlap(GridPoint a, GridPoint b) {
    // A tile is two steps wide and high: (0, 0) and (1, 1) overlap, while (0, 0) and (2, 0) only
    // touch.
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

int LevelStage::TileCount() const {
    int count = 0;
    for (const CustomGrid& layer : grid) count += int(layer.tilesPosition.size());
    // Tiles waiting in packs count too, although Size and TilesToOn look only at the layers.
    for (const TilePack& pack : tilePacks) count += pack.numbers;
    return count;
}

GridPoint LevelStage::Size() const {
    GridPoint size;
    for (const CustomGrid& layer : grid) {
        for (GridPoint place : layer.tilesPosition)
            size = {std::max(size.x, place.x + 2), std::max(size.y, place.y + 2)};
    }
    return size;
}

std::vector<GridPoint> LevelStage::TilesToOn() const {
    std::vector<GridPoint> open;
    std::vector<GridPoint> above;
    for (auto layer = grid.rbegin(); layer != grid.rend(); ++layer) {
        for (GridPoint place : layer->tilesPosition) {
            if (std::ranges::none_of(above, [&](GridPoint other) { return Overlap(place, other); }))
                open.push_back(place);
        }
        // A layer joins only after all its tiles were tested, so tiles are covered by higher
        // layers and not by their own.
        above.insert(above.end(), layer->tilesPosition.begin(), layer->tilesPosition.end());
    }
    return open;
}

std::vector<int> LevelStage::FixedFaces() const {
    std::vector<int> faces;
    for (auto layer = grid.rbegin(); layer != grid.rend(); ++layer) {
        faces.insert(faces.end(), layer->tileTypes.begin(), layer->tileTypes.end());
    }
    return faces;
}

int LevelSO::DrawGoldenTriples(Random& random) const {
    if (goldenTileMinAmount == 0 && goldenTileMaxAmount == 0) return goldenTilesNumber;
    return random.Range(goldenTileMinAmount, goldenTileMaxAmount + 1);
}

}  // namespace nelka
