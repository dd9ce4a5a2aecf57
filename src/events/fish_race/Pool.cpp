#include "events/fish_race/Pool.h"

#include "engine/Art.h"

namespace nelka {
namespace {

/// The top and bottom rows, and then the two sides, each tile stretched so that a whole number of them fits.
void AddRim(Art::Pieces& pieces, QSizeF size, double rim) {
    const int columns = std::max(2, qRound(size.width() / rim));
    const int rows = std::max(2, qRound(size.height() / rim));
    const QSizeF tile(size.width() / columns, size.height() / rows);
    for (int index = 0; index < 2 * (columns + rows - 2); ++index) {
        const int along = index / 2;
        const bool isSide = along >= columns;
        const double x = tile.width() * (isSide ? index % 2 * (columns - 1) : along);
        const double y = tile.height() * (isSide ? along - columns + 1 : index % 2 * (rows - 1));
        pieces.append({along % 2 ? "fish_race/tile_star" : "fish_race/tile_flower", QRectF(QPointF(x, y), tile)});
    }
}

/// A column of chequered pieces about as tall as they are wide.
void AddFinishLine(Art::Pieces& pieces, QRectF line) {
    const int count = qRound(line.height() / line.width());
    for (int index = 0; index < count; ++index) {
        const double height = line.height() / count;
        pieces.append({"fish_race/finish", QRectF(line.x(), line.y() + index * height, line.width(), height)});
    }
}

}  // namespace

Pool::Pool() {
    for (const char* change : {"widthChanged", "heightChanged", "rimChanged", "finishLineChanged"}) {
        node.On(change, *this, [this] { LayTiles(); });
    }
    LayTiles();
}

void Pool::LayTiles() const {
    const QSizeF size = node.Size();
    Art::Pieces pieces;
    if (!size.isEmpty()) AddRim(pieces, size, node.Get("rim").toDouble());
    if (const QRectF line = node.Get("finishLine").toRectF(); !line.isEmpty()) AddFinishLine(pieces, line);
    tiles.Set("pieces", QVariant::fromValue(pieces));
}

}  // namespace nelka
