#include "level_maker/Stacking.h"

#include <QStringList>
#include <algorithm>
#include <set>

#include "play/level/LevelText.h"

namespace nelka::maker {
namespace {

constexpr int gridWidth = 16;
constexpr int gridHeight = 16;
constexpr int packAreaDepth = 3;
constexpr size_t maxLayers = 9;

int Roll(int low, int high, Random& dice) {
    return dice.Range(low, high + 1);
}

std::set<GridPoint> HalfCells(const CustomGrid& layer) {
    std::set<GridPoint> cells;
    for (const auto [x, y] : layer.tilesPosition) cells.insert({{x, y}, {x + 1, y}, {x, y + 1}, {x + 1, y + 1}});
    return cells;
}

/// Fills the half cells from `begin` to `end` of a row. An odd stretch leaves its outer half cell bare, which keeps
/// the layer symmetric.
void FillStretch(CustomGrid& layer, int begin, int end, int y, bool staggered) {
    if ((end - begin) % 2 != 0) {
        begin += begin < gridWidth / 2;
    } else if (staggered) {
        ++begin;
    }
    for (int x = begin; x + 2 <= end; x += 2) layer.tilesPosition.push_back({x, y});
}

/// The layer that rests wholly on `ground`, moved by half a tile sideways, downwards or both.
CustomGrid Inset(const CustomGrid& ground, bool sideways, bool downwards) {
    const std::set<GridPoint> cells = HalfCells(ground);
    CustomGrid layer;
    for (int y = ground.tilesPosition.front().y + downwards; y < gridHeight; y += 2) {
        int begin = 0;
        for (int x = 0; x <= gridWidth; ++x) {
            if (cells.contains({x, y}) && cells.contains({x, y + 1})) continue;
            FillStretch(layer, begin, x, y, sideways);
            begin = x + 1;
        }
    }
    return layer;
}

/// Opens a symmetric pattern of gaps, through which the player sees the layer beneath.
void Pierce(CustomGrid& layer, int pattern) {
    std::erase_if(layer.tilesPosition, [&](GridPoint place) {
        const int column = std::abs(place.x + 1 - gridWidth / 2) / 2;
        const int row = place.y / 2;
        const bool gaps[] = {(column + row) % 2 == 0, column % 2 == 1, row % 2 == 1, column == 0};
        return gaps[pattern];
    });
}

/// The next layer: mostly a step of a pyramid, and the silhouette anew once the pyramid has come to its point.
CustomGrid NextLayer(const std::vector<CustomGrid>& grid, Random& dice) {
    const bool anew = grid.size() > 1 && (grid.back().tilesPosition.size() < 10 || Roll(0, 2, dice) == 0);
    const int step = Roll(anew ? 0 : 2, 7, dice);
    const CustomGrid& ground = anew ? grid.front() : grid.back();
    CustomGrid layer = step < 2 ? ground : Inset(ground, step != 2, step != 3);
    if (Roll(0, 5, dice) == 0) Pierce(layer, Roll(0, 3, dice));
    return layer;
}

/// A layer is dull when much of it lies exactly on free tiles, and so hides that there is anything beneath.
bool IsWorthLaying(const CustomGrid& layer, const LevelStage& stage) {
    const std::vector<GridPoint> free = stage.TilesToOn();
    const auto hiding = std::ranges::count_if(layer.tilesPosition,
                                              [&](GridPoint place) { return std::ranges::count(free, place) > 0; });
    return layer.tilesPosition.size() >= 2 && 3 * size_t(hiding) <= layer.tilesPosition.size();
}

std::vector<TilePack> Packs(int tiles, Random& dice) {
    std::vector<TilePack> packs;
    const auto addPair = [&](int x, bool inwards, int numbers) {
        packs.push_back({{x, 0}, inwards ? Direction::E : Direction::W, numbers});
        packs.push_back({{gridWidth - 2 - x, 0}, inwards ? Direction::W : Direction::E, numbers});
    };
    const int style = Roll(0, tiles > 80 ? 2 : 1, dice);
    if (style == 2) {
        addPair(0, true, Roll(3, 5, dice));
        addPair(4, true, packs[0].numbers);
    } else {
        addPair(style == 0 ? 2 : 5, style == 0, Roll(3, 3 + tiles / 18, dice));
    }
    return packs;
}

void Centre(LevelStage& stage) {
    const int height = stage.Size().y + (stage.tilePacks.empty() ? 0 : packAreaDepth);
    for (CustomGrid& layer : stage.grid) {
        for (GridPoint& place : layer.tilesPosition) place.y += std::max(0, (gridHeight - height) / 2);
    }
}

}  // namespace

bool Shape::IsSolid() const {
    return Inset(layer, true, true).tilesPosition.size() * 3 >= layer.tilesPosition.size();
}

std::vector<Shape> ParseShapes(const QString& text) {
    std::vector<Shape> shapes;
    int y = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("shape ")) {
            shapes.push_back({line.section(' ', 1), {}});
            y = 0;
        } else if (!line.startsWith(';') && !shapes.empty()) {
            LevelText::ParseRow(line, y, shapes.back().layer);
            y += 2;
        }
    }
    return shapes;
}

LevelStage Stack(const Shape& shape, int tiles, bool withPacks, Random& dice) {
    LevelStage stage;
    stage.grid = {shape.layer};
    if (withPacks) stage.tilePacks = Packs(tiles, dice);
    for (int tries = 0; tries < 80 && stage.TileCount() < tiles - 3 && stage.grid.size() < maxLayers; ++tries) {
        const CustomGrid layer = NextLayer(stage.grid, dice);
        const bool fits = stage.TileCount() + int(layer.tilesPosition.size()) <= tiles + 6;
        if (fits && IsWorthLaying(layer, stage)) stage.grid.push_back(layer);
    }
    // The whole silhouette on top would hide the heap's depth.
    if (stage.grid.size() > 1 && stage.grid.back().tilesPosition == shape.layer.tilesPosition) {
        if (const CustomGrid crest = Inset(shape.layer, true, true); !crest.tilesPosition.empty())
            stage.grid.push_back(crest);
    }
    Centre(stage);
    return stage;
}

}  // namespace nelka::maker
