#pragma once

#include "engine/Event.h"
#include "engine/Task.h"
#include "play/board/Tile.h"

namespace nelka {

class Board;

/// The row of slots that tapped tiles fly into. It files each behind its own kind, lets three of a face vanish and
/// tells the board when it is full.
class CollectBar : public Owner {
public:
    static constexpr int usualBarSize = 7;
    static constexpr int MaxbarSize = 8;

    explicit CollectBar(Board& board) : board(board) {}

    /// Widens the bar for the level. Two grants make it no wider than one, but it stays wide for longer.
    void InitializeState(int grants);
    /// Uses up one extra-slot grant, if there is one.
    void UseBooster();
    int CurrentBarSize() const { return barBoosterCount > 0 ? MaxbarSize : usualBarSize; }
    int BarBoosterCount() const { return barBoosterCount; }

    void SetTileToCollectBar(Tile& tile);
    /// Sends every tile of the bar to its slot.
    void ReorderTheTiles();

    Tiles LandedTiles() const;
    bool HasFlyingTile() const { return LandedTiles().size() < Bar().size(); }
    /// Whether three tiles of that face have landed.
    bool CheckMatch(int type) const { return LandedTiles(type).size() >= 3; }
    /// The tiles that will be left when every pending triple has vanished. Flying tiles count.
    int StayingTiles() const;
    bool CheckIfGoingToLose() const { return StayingTiles() >= CurrentBarSize(); }
    bool CheckLose() const;

    Event<> grantsChanged;

private:
    Tiles& Bar() const;
    Tiles LandedTiles(int type) const;
    void Arrive(Tile& tile);
    Task MatchList(int type);

    Board& board;
    int barBoosterCount = 0;
};

}  // namespace nelka
