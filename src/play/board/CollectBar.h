#pragma once

#include "engine/Event.h"
#include "engine/Task.h"
#include "play/board/BarRules.h"
#include "play/board/Tile.h"

namespace nelka {

class Board;

/// The row of slots that tapped tiles fly into. It moves the tiles as `BarRules` say: it files each behind its own
/// kind, lets three of a face vanish when the third lands and tells the board when it is full.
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
    /// The tiles that will be left when every pending triple has vanished. Flying tiles count.
    int StayingTiles() const;
    bool CheckIfGoingToLose() const;
    bool CheckLose() const;

    Event<> grantsChanged;

private:
    const Tiles& Bar() const;
    PlainBar Plain() const;
    int SlotOf(const Tile& tile) const;
    Tiles LandedTiles(int type) const;
    void Arrive(Tile& tile);
    Task MatchList(int type);

    Board& board;
    int barBoosterCount = 0;
};

}  // namespace nelka
