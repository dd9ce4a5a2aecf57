/*
 * Plays the current level with real taps, led by a bot that plays the puzzle out beforehand. Win,
 * TryOnce and TapBadly all wait for the board before they act. The first two follow a way, a list
 * of tiles tapped from its back, and plan anew when it is empty or the board has changed under it.
 * Win searches until it finds a winning way, while TryOnce goes by a single attempt, even a losing
 * one.
 */
#include "drive/BoardPlayer.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "level_maker/Bot.h"
#include "play/board/SpecialTile.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/BoardView.h"
#include "play/scene/GameManager.h"

namespace nelka::drive {
namespace {

constexpr int attemptsPerDeal = 150;
constexpr double secondsBetweenTaps = 0.15;
constexpr double secondsToSettle = 1;

/// The ordinary tiles, none before one that covers it.
Tiles FromTheTop(const TileManager& manager) {
    Tiles tiles = manager.OrdinaryTiles();
    std::ranges::stable_sort(tiles, std::greater(), [](const Tile* tile) { return tile->pose.order; });
    return tiles;
}

// Piece numbers are positions in `tiles`, so WayOf needs the same list to turn them back. Covers
// are sought only among earlier tiles, which is why the list must run from the top down.
bot::Puzzle PuzzleOf(const Tiles& tiles, const Board& board) {
    bot::Puzzle puzzle;
    puzzle.pieces.resize(tiles.size());
    for (int lower = 0; lower < int(tiles.size()); ++lower) {
        const Tile& tile = *tiles[lower];
        puzzle.pieces[lower].face = tile.type;
        for (int upper = 0; upper < lower; ++upper) {
            const Tile& other = *tiles[upper];
            // A tile at (2, 3) under one at (3, 3) gives the shift (1, 0).
            const GridPoint shift{other.cell.x - tile.cell.x, other.cell.y - tile.cell.y};
            if (std::ranges::count(tile.upTiles, &other) > 0) puzzle.Cover(lower, upper, shift);
            // Tiles of one pack cover each other in list order, so the bot can take only the
            // uppermost one left.
            if (tile.isTilePack && other.isTilePack && tile.tilepackNumber == other.tilepackNumber)
                puzzle.Cover(lower, upper);
        }
    }
    for (const Tile* tile : board.tileManager.Bar()) puzzle.bar.push_back(tile->type);
    // An extra slot goes once it is used, so it counts only when the bot has its back to the wall.
    puzzle.barSize = std::max(puzzle.barSize, int(puzzle.bar.size()) + 1);
    return puzzle;
}

/// The next tap last.
Tiles WayOf(const bot::Attempt& played, const Tiles& tiles) {
    Tiles way;
    for (int piece : played.taps | std::views::reverse) way.push_back(tiles[piece]);
    return way;
}

}  // namespace

GameManager& CurrentLevel() {
    if (!GameManager::Instance()) throw Failure("no level is being played");
    return *GameManager::Instance();
}

// False once the level is won or lost. The level is checked for null first, as isOver throws
// without one. A cleared board takes no more taps, so the wait goes on until the win is declared.
bool BoardPlayer::AwaitInput() {
    const auto isOver = [] { return CurrentLevel().gameWon || CurrentLevel().currentLevelState == Level::LOSE; };
    game.WaitUntil("the board to take input", [&] {
        const GameManager* level = GameManager::Instance();
        return level && (isOver() || (level->TakesInput() && !level->board.CheckWin()));
    });
    return !isOver();
}

void BoardPlayer::Tap(const Tile& tile) {
    game.Tap(CurrentLevel().boardView.camera.WorldToScreen(tile.pose.position));
    game.Wait(secondsBetweenTaps);
}

// A booster may change the board, so callers drop their way after it.
bool BoardPlayer::FireFreeBooster() {
    const Tiles& tiles = CurrentLevel().board.tileManager.InPlay();
    const auto booster = std::ranges::find_if(tiles, [](Tile* tile) { return tile->AsSpecial() && tile->isOn; });
    if (booster == tiles.end()) return false;
    Tap(**booster);
    return true;
}

Tiles BoardPlayer::FindWay() {
    Board& board = CurrentLevel().board;
    const Tiles tiles = FromTheTop(board.tileManager);
    const bot::Puzzle puzzle = PuzzleOf(tiles, board);
    for (int attempt = 0; attempt < attemptsPerDeal; ++attempt) {
        const bot::Attempt played = bot::Play(puzzle, dice);
        if (played.won) return WayOf(played, tiles);
    }
    // No attempt won, so the deal itself is changed, on the board directly and not through the
    // buttons as in UseAPowerup. The tiles read above are then out of date; the empty way makes
    // Win call this again.
    board.powerupSystems.Shuffle();
    if (board.collectBar.StayingTiles() >= 4) board.powerupSystems.Stash();
    return {};
}

void BoardPlayer::Win() {
    Tiles way;
    for (int step = 0; AwaitInput(); ++step) {
        // Bounds a level that neither ends nor can be won, as each round of shuffling also costs a
        // step.
        if (step == 2000) throw Failure("the bot finds no way to win");
        if (FireFreeBooster()) {
            way.clear();
        } else if (way.empty()) {
            way = FindWay();
            game.Step();
        } else {
            Tap(*way.back());
            way.pop_back();
        }
    }
    if (!CurrentLevel().gameWon) throw Defeat("the level was lost");
}

bool BoardPlayer::TryOnce() {
    Tiles way;
    bool isDoomed = false;
    for (int step = 0; AwaitInput(); ++step) {
        if (step == 2000) throw Failure("the level does not end");
        // A losing way is followed up to its last tap, and only then is a powerup tried. If one is
        // used, the rest is planned anew; if not, the tap is made.
        if (FireFreeBooster() || (isDoomed && way.size() == 1 && UseAPowerup())) {
            way.clear();
        } else if (way.empty()) {
            const Board& board = CurrentLevel().board;
            const Tiles tiles = FromTheTop(board.tileManager);
            const bot::Attempt played = bot::Play(PuzzleOf(tiles, board), dice);
            isDoomed = !played.won;
            way = WayOf(played, tiles);
            game.Step();
        } else {
            Tap(*way.back());
            way.pop_back();
        }
    }
    return CurrentLevel().gameWon;
}

// A tap on the button may come to nothing, so only a smaller count proves that the powerup was
// used. True also when the level ended while settling, since the way is then of no more use.
bool BoardPlayer::UseAPowerup() {
    game.Wait(secondsToSettle);
    if (!AwaitInput()) return true;
    for (const Powerups type : {Powerups::Stash, Powerups::Magnet, Powerups::Shuffle}) {
        const auto owned = [type] { return ServiceLocator::Find<PowerupManager>().GetCount(type); };
        const int before = owned();
        if (before > 0) game.Run("tap " + EnumName(type) + "Button");
        if (owned() < before) return game.Wait(secondsToSettle), true;
    }
    return false;
}

bool BoardPlayer::TapBadly() {
    if (!AwaitInput()) return false;
    const TileManager& manager = CurrentLevel().board.tileManager;
    Tiles free = manager.OrdinaryTiles();
    std::erase_if(free, [](const Tile* tile) { return !tile->isOn || tile->hostToSpecialTile; });
    // Types with none in the bar score 0 and those with two score 2, so the tile picked is one
    // that does least towards a set of three. Ties go to the first tile.
    const auto inBar = [&](const Tile* tile) { return std::ranges::count(manager.Bar(), tile->type, &Tile::type) % 3; };
    if (!free.empty()) {
        Tap(*std::ranges::min(free, {}, inBar));
    } else if (!FireFreeBooster()) {
        // Nothing can be tapped yet, so the game moves on a step and the caller may try again.
        game.Step();
    }
    return true;
}

}  // namespace nelka::drive
