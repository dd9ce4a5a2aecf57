#pragma once

namespace nelka {

class Board;
class Tile;

/// Golden tiles lie under a cover that cracks with every tap while they are free. Only one that is taken before its
/// cover is gone counts.
class GoldenTileSystem {
public:
    explicit GoldenTileSystem(Board& board) : board(board) {}

    /// Cracks the cover of every free golden tile but the one being taken.
    void ManageGoldenTiles(const Tile& taken);
    /// For a tile that leaves the board: if it has a cover, that flies to the level's counter.
    void Collect(Tile& tile);

private:
    Board& board;
};

}  // namespace nelka
