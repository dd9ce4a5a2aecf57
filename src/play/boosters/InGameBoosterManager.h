#pragma once

#include "engine/Task.h"
#include "play/board/Tile.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

class Board;

/// Kites and springs on the board: lays them over host tiles and fires them when they are tapped.
class InGameBoosterManager : public Owner {
public:
    explicit InGameBoosterManager(Board& board) : board(board) {}

    /// Lay that many on random tiles, or as many as find a host.
    void SetupKite(int count) { Setup(PreBoosterType::Kite, count); }
    void SetupSpring(int count) { Setup(PreBoosterType::Spring, count); }

    /// The tiles that can still carry a booster.
    Tiles HostCandidates() const;
    /// Draws a host and keeps other boosters off it while its own is on the way. Null when there is none.
    Tile* ReserveHost();
    /// Lays the bubble streak's kite or spring on the host reserved for it.
    void SetupForBubbleStreak(PreBoosterType booster, Tile& host);

    Task UseKite(SpecialTile& kiteTile);
    void UseSpring(SpecialTile& springTile);

private:
    void Setup(PreBoosterType booster, int count);
    Tile& Lay(PreBoosterType booster, Tile& host);
    void DropIn(Tile& tile, double startScale);
    Tiles SelectKiteTargets() const;
    Task FlyKite(QPointF from, Tile& target);
    Task Throw(Tile& tile, int slot);

    Board& board;
};

}  // namespace nelka
