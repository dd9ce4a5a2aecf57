#pragma once

#include <QString>
#include <vector>

#include "level_maker/Bot.h"

namespace nelka::maker {

/// A hand-drawn silhouette: the bottom layer of a stage.
struct Shape {
    QString name;
    CustomGrid layer;

    bool IsSmall() const { return name.startsWith("small_"); }
    /// Whether it is broad enough to carry a deep heap.
    bool IsSolid() const;
    int Rows() const { return layer.tilesPosition.back().y / 2 + 1; }
};

std::vector<Shape> ParseShapes(const QString& text);

/// Piles layers on a silhouette until the stage has about `tiles` tiles. Every layer stays inside the silhouette
/// and mirror-symmetric, and the whole stands in the middle of the screen. The count may be no multiple of 3.
LevelStage Stack(const Shape& shape, int tiles, bool withPacks, Random& dice);

}  // namespace nelka::maker
