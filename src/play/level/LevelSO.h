#pragma once

#include <vector>

#include "play/level/Difficulty.h"

namespace nelka {

class Random;

/// A place on the half-cell grid: x grows to the right, y downwards, and one step is half a tile.
struct GridPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const GridPoint&) const = default;
};

/// Whether tiles at these two places overlap, so that the one on the higher layer covers the other.
bool Overlap(GridPoint a, GridPoint b);

enum class Direction { N, E, S, W };
enum class CameraSizeMode { Default, Costum, Auto };

/// One layer of a stage.
struct CustomGrid {
    std::vector<GridPoint> tilesPosition;
    std::vector<int> tileTypes;  ///< A face for each tile in the first five levels; empty where faces are dealt.
};

/// A stack below the board that feeds its tiles one after the other.
struct TilePack {
    GridPoint position;
    Direction direction = Direction::S;
    int numbers = 0;
};

/// One board of a level.
struct LevelStage {
    std::vector<CustomGrid> grid;  ///< Bottom layer first.
    std::vector<TilePack> tilePacks;
    int typeNumbersToShow = 0;

    int TileCount() const;
    /// The grid steps that the layers span, from the origin.
    GridPoint Size() const;
    /// The places of the tiles that start free.
    std::vector<GridPoint> TilesToOn() const;
    /// The authored faces in the order in which tiles are built (top layer first); empty where faces are dealt.
    std::vector<int> FixedFaces() const;
};

/// A level as a designer authored it: one or two stages, its golden tiles and how the camera frames it.
struct LevelSO {
    /// So many levels at the start of the game have authored faces and are never shuffled.
    static constexpr int fixedLevelCount = 5;

    CameraSizeMode cameraSizeMode = CameraSizeMode::Default;
    double cameraSize = 0;
    double cameraPositionX = 3.5;
    double cameraPositionY = 7.07;
    LevelStage stageOne;
    LevelStage stageTwo;
    int goldenTilesNumber = 0;  ///< Golden triples, while both bounds are 0.
    int goldenTileMinAmount = 0;
    int goldenTileMaxAmount = 0;
    Difficulty difficulty = Difficulty::EASY;

    int DrawGoldenTriples(Random& random) const;
    bool HasSecondStage() const { return !stageTwo.grid.empty(); }
    const LevelStage& LastStage() const { return HasSecondStage() ? stageTwo : stageOne; }
    LevelStage& LastStage() { return HasSecondStage() ? stageTwo : stageOne; }
};

}  // namespace nelka
