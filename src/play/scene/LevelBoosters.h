#pragma once

#include "engine/Owner.h"

namespace nelka {

class Board;
class GameManager;

/// Brings the boosters that the player selected before the level onto the board once it has landed, spends them and
/// reports their use.
class LevelBoosters : public Owner {
public:
    explicit LevelBoosters(GameManager& game);

private:
    void Setup();
    void InitializeCollectBar();

    GameManager& game;
    Board& board;
    /// Whether the bubble streak's intro brings an extra slot.
    bool bubbleGrantsSlot = false;
};

}  // namespace nelka
