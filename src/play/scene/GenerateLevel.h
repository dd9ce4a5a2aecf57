#pragma once

#include "play/level/LevelSO.h"

namespace nelka {

class GameManager;

/// Turns the current stage of the current level into a board: frames it, builds it, deals it and lets it enter.
class GenerateLevel {
public:
    explicit GenerateLevel(GameManager& game) : game(game) {}

    /// There must be a current level.
    void Generate();
    const LevelStage& CurrentStage() const;

    int stage = 1;
    int randomGoldenTileForLevel = 0;  ///< The golden triples drawn.
    int DifficultyTileCount = 0;       ///< The faces that the player's segment has added or spared.

private:
    void DealFaces(const LevelSO& level);
    int RemoteAddition(int faceCount) const;

    GameManager& game;
};

}  // namespace nelka
