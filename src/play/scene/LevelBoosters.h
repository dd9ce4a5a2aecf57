#pragma once

#include "engine/Owner.h"

namespace nelka {

class Board;

/// Brings the boosters that the player selected before the level onto the board once it has landed, spends them and
/// reports their use.
class LevelBoosters : public Owner {
public:
    explicit LevelBoosters(Board& board);

private:
    void Setup();
    void InitializeCollectBar();

    Board& board;
    /// Whether the bubble streak's intro brings an extra slot.
    bool bubbleGrantsSlot = false;
};

}  // namespace nelka
