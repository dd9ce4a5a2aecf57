/*
 * Script commands that enter a level, read its board and play it. Reading goes straight to the
 * current level's managers, while most moves go through a BoardPlayer, which waits for the board
 * and picks the tiles. A level has to be there before the commands that read or play it, and
 * `play` ends on the panel that the outcome brings.
 */
#include "core/ServiceLocator.h"
#include "drive/BoardPlayer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "play/board/SpecialTile.h"
#include "play/powerups/PowerupManager.h"
#include "play/scene/BoardView.h"
#include "play/scene/GameManager.h"
#include "play/scene/LevelLaunch.h"

namespace nelka::drive {
namespace {

// The point is on the screen, not in the board's world, so a script or the monkey can hand it to
// `tap` as it is. A special tile has no face to match and reports -1.
Json Describe(Tile& tile, const Camera& camera) {
    const QPoint point = camera.WorldToScreen(tile.pose.position).toPoint();
    return {{"face", tile.AsSpecial() ? -1 : tile.type},
            {"free", tile.isOn && !tile.hostToSpecialTile},
            {"x", point.x()},
            {"y", point.y()}};
}

int CountOf(int what) {
    const GameManager& level = CurrentLevel();
    const TileManager& manager = level.board.tileManager;
    const Tiles ordinary = manager.OrdinaryTiles();
    std::set<int> faces;
    for (const Tile* tile : ordinary) faces.insert(tile->type);
    // The order must match the words that `expect_board` accepts, since `what` is a position in
    // that list. Faces are counted once each: tiles of types 3, 3 and 5 make two faces.
    const qsizetype counts[] = {
        std::ssize(ordinary),
        std::ssize(manager.Bar()),
        std::ranges::count_if(ordinary, [&](const Tile* tile) { return manager.IsInStash(*tile); }),
        std::ranges::count_if(manager.InPlay(), &Tile::AsSpecial),
        level.board.collectBar.CurrentBarSize(),
        std::ssize(faces),
        level.levelGenerator.stage,
    };
    return int(counts[what]);
}

/// Collects each chest on the way to the home button.
void AwaitWinPanel(Driver& game) {
    const auto canTap = [](const char* name) { return CanTap(FindNode(name)); };
    while (!canTap("WinPanel.homeButton")) {
        game.WaitUntil("the win panel", [&] { return canTap("WinPanel.homeButton") || canTap("chestButton"); });
        game.Wait(0.4);
        // Looked up again, as the wait may have changed the screen. Waiting for the button to go
        // keeps the next round from tapping the same chest twice.
        if (canTap("chestButton")) game.Run({"tap chestButton", "gone chestButton"});
    }
}

}  // namespace

DRIVE_QUERY(board) {
    const GameManager& level = CurrentLevel();
    const TileManager& manager = level.board.tileManager;
    Json bar = Json::array();
    for (const Tile* tile : manager.Bar()) bar.push_back(tile->type);
    Json tiles = Json::array();
    for (Tile* tile : manager.InPlay()) {
        // Tiles in the bar are listed by face under "bar", so they are left out here.
        if (!manager.IsInBar(*tile)) tiles.push_back(Describe(*tile, level.boardView.camera));
    }
    return {{"state", EnumName(level.currentLevelState)},
            {"slots", level.board.collectBar.CurrentBarSize()},
            {"blockers", ToJson(level.board.inputBlockers.Names())},
            {"bar", bar},
            {"tiles", tiles}};
}

DRIVE_COMMAND(expect_board) {
    // OneOf takes the word off the line, so the name for the message is read before it.
    const QString name = words.Peek();
    const int count = CountOf(words.OneOf({"tiles", "bar", "stash", "boosters", "slots", "faces", "stage"}));
    if (count != words.Integer()) throw Failure(QString("the board has %1 %2").arg(name).arg(count));
}

DRIVE_COMMAND(enter_level) {
    game.RequireRunning();
    while (!words.AtEnd()) {
        // Each booster is one bit: kite is 1, spring 2 and slot 4. The words must keep the order
        // of the enum's bits.
        const auto booster = PreBoosterType(1 << words.OneOf({"kite", "spring", "slot"}));
        ServiceLocator::Find<PowerupManager>().AddPreBooster(booster, 1);
        ServiceLocator::Find<PowerupManager>().SelectPreBooster(booster);
    }
    const Weak<GameManager> previous = GameManager::Instance();
    LaunchLevel();
    // The weak handle empties when the old level's manager is gone, so a replay does not mistake
    // the old board for the new one.
    game.WaitUntil("the game scene", [&] { return !previous; });
    BoardPlayer(game).AwaitInput();
}

DRIVE_COMMAND(take) {
    BoardPlayer player(game);
    for (int taps = words.Integer(); taps > 0; --taps) {
        // Running out of level before the count is reached is a failure, so a script cannot go on
        // with fewer taps than it asked for.
        if (!player.TapBadly()) throw Failure("the level is over");
    }
    game.Wait(0.6);
}

DRIVE_COMMAND(fire) {
    BoardPlayer player(game);
    if (!player.AwaitInput() || !player.FireFreeBooster()) throw Failure("no booster is free");
}

DRIVE_COMMAND(powerup) {
    // The words follow the enum from 1 on: stash is 1 and magnet 4.
    const auto powerup = Powerups(1 + words.OneOf({"stash", "undo", "shuffle", "magnet"}));
    PowerupSystems& effects = CurrentLevel().board.powerupSystems;
    game.WaitUntil("the power-up to be usable", [&] { return effects.CanUse(powerup); });
    effects.Use(powerup);
}

DRIVE_COMMAND(play) {
    BoardPlayer player(game);
    if (words.OneOf({"win", "lose"}) == 0) {
        player.Win();
        return AwaitWinPanel(game);
    }
    while (player.TapBadly()) continue;
    // The loop above ends on either outcome, because even bad taps can clear a board with few
    // faces.
    if (CurrentLevel().gameWon) throw Failure("the level has too few faces to be lost");
    game.Run({"until payButton", "wait 0.4"});
}

}  // namespace nelka::drive
