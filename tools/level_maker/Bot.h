#pragma once

#include <bitset>
#include <vector>

#include "engine/Random.h"
#include "play/level/LevelSO.h"

namespace nelka::bot {

constexpr int maxTiles = 256;
using TileSet = std::bitset<maxTiles>;

/// A board reduced to what matters for playing it, cheap enough to play out thousands of times a second.
struct Puzzle {
    struct Piece {
        int face = 0;
        TileSet above;       ///< Everything that must go before it can be taken, directly over it or not.
        TileSet quarter[4];  ///< The tiles that hide each quarter of its face.
    };

    std::vector<Piece> pieces;
    std::vector<int> bar;  ///< The faces that wait in the collect bar.
    int barSize = 7;

    /// The layout of a stage in the order in which the game builds its tiles, with no faces yet.
    static Puzzle Of(const LevelStage& stage);

    /// Lays piece `upper` over piece `lower`, shifted by so many half tiles. Call it from the top layer downwards.
    void Cover(int lower, int upper, GridPoint shift = {});
};

/// One attempt at a puzzle.
struct Attempt {
    bool won = false;
    std::vector<int> taps;  ///< Indexes of pieces.
};

/// Plays like an attentive person without power-ups: it knows only the faces that show at least by half, goes for
/// the triple that clutters the bar least, and digs when it sees none. The dice settle its close calls.
Attempt Play(const Puzzle& puzzle, Random& dice);

/// The share of `deals` fresh deals of a level that the bot wins.
double WinRate(const LevelSO& level, int deals, Random& dice);

}  // namespace nelka::bot
