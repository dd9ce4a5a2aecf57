#pragma once

#include "drive/Driver.h"

namespace nelka {
class GameManager;
class Tile;
}  // namespace nelka

namespace nelka::drive {

/// The level that is being played. Throws a Failure outside the game scene.
GameManager& CurrentLevel();

/// Plays the board with real taps.
class BoardPlayer {
public:
    /// What Win throws when the level ends any other way.
    struct Defeat : Failure {
        using Failure::Failure;
    };

    explicit BoardPlayer(Driver& game) : game(game) {}

    /// Runs frames until the board takes input, or the level is won or lost. True in the first case.
    bool AwaitInput();
    void Tap(const Tile& tile);

    /// Clears every stage. So that a script's balances are its own, it never loses or buys: a deal for which it finds
    /// no way is shuffled, and a hopeless bar stashed, for free.
    void Win();
    /// Plays as a person would, with one idea at a time and the power-ups that they own. True when the level is won.
    bool TryOnce();
    /// Taps the tile whose face the bar holds least of. False when the level is over.
    bool TapBadly();
    /// False when no kite or spring is free.
    bool FireFreeBooster();

private:
    std::vector<Tile*> FindWay();
    bool UseAPowerup();

    Driver& game;
    /// Its own, so that thinking does not change the game's chances.
    Random dice{1};
};

}  // namespace nelka::drive
