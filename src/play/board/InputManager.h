#pragma once

#include <QPointF>

namespace nelka {

class Board;
class Tile;

/// Turns a finger into taken tiles: a touch that begins and ends on the same free tile takes it.
/// Points are in world units. While an input blocker stands, a touch takes nothing.
class InputManager {
public:
    explicit InputManager(Board& board) : board(board) {}

    /// The touch begins.
    void RayClickSelection(QPointF point);
    /// The touch ends.
    void RayClick(QPointF point);
    void CancelSelectedTileAnimation();
    /// The stage's tiles are about to go.
    void Forget() { selectedTile = nullptr; }

    /// The topmost free tile at a point, or null.
    Tile* TileAt(QPointF point) const;

private:
    void Take(Tile& tile);

    Board& board;
    Tile* selectedTile = nullptr;
};

}  // namespace nelka
