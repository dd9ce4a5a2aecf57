#pragma once

#include "engine/Task.h"
#include "play/board/Tile.h"
#include "play/powerups/Powerups.h"

namespace nelka {

class Board;

/// What the four in-level power-ups do to the board and the collect bar. Counts and prices are the caller's matter.
class PowerupSystems : public Owner {
public:
    explicit PowerupSystems(Board& board) : board(board) {}

    /// Whether the board is at rest and the power-up has something to work on.
    bool CanUse(Powerups powerup) const;
    void Use(Powerups powerup);

    /// Parks up to three random tiles of the bar in the stash slots.
    void Stash();
    /// Flies the tile tapped last back to its place.
    void Undo();
    /// Completes the bar's last face with tiles from the board, free ones first.
    Task Magnet();
    /// Whirls the tiles around the screen and shuffles them meanwhile.
    void ShuffleAnimation();
    /// Moves the golden covers to other tiles and deals the board's faces anew, at once.
    void Shuffle();

    bool CanUndo() const { return !collectedTilesToUndo.empty(); }
    void ClearUndo() { collectedTilesToUndo.clear(); }

    /// The taps since the last triple, power-up or booster, oldest first.
    Tiles collectedTilesToUndo;
    /// Whether the limited-time power-up popup may still open by itself in this level.
    bool canLoopPopup = true;

private:
    void BlockFor(const QString& blocker, double seconds);
    Tiles SelectForMagnet() const;
    void MoveGoldenCovers();
    Task MoveAroundTheCircle(Tile& tile, double piMultiplier);

    Board& board;
};

}  // namespace nelka
