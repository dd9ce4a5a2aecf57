/*
 * Runs the game scene on tiny puzzles and checks how the clock and a cleared board decide between
 * win and loss. StartPuzzle starts the app, activates the scene, loads the layout and steps the
 * loop until no blocker holds the input. The timing tests then run to the last moment, touch the
 * tiles and let time run out while these still fly or vanish. The camera's framing is checked by
 * itself, without a scene.
 */
#include "play/scene/GameManager.h"

#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/scenes/Scenes.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/SceneManager.h"
#include "play/level/LevelText.h"
#include "play/lose/Popup_QuitGame.h"
#include "play/scene/Scr_Camera.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

// A single face for the stage means that any three tiles taken make a triple, however they are
// dealt.
const QString threeTiles = "stage faces 1\nlayer 0\n[][][]\n";

class GameManagerTest : public AppTest {
protected:
    /// Returns when the board has landed.
    GameManager& StartPuzzle(const QString& layout, int seconds) {
        Start();
        loop.Step();
        SceneManager::Instance()->Activate(int(Scenes::Game));
        GameManager& game = *GameManager::Instance();
        game.LoadDailyPuzzle(LevelText::Parse(layout, "test"), seconds, QDate(2025, 12, 28).startOfDay());
        EventBroker::CallOnChangeState();
        while (!game.board.inputBlockers.IsEmpty()) loop.Step();
        return game;
    }

    // The loop does not run between the touches, so all the tiles fly at once.
    static void Take(Board& board, const Tiles& tiles) {
        for (const Tile* tile : tiles) {
            board.inputManager.RayClickSelection(tile->position);
            board.inputManager.RayClick(tile->position);
        }
    }
    static void TakeAll(Board& board) { Take(board, board.tileManager.OrdinaryTiles()); }

    /// Returns a tenth of a second before the clock runs out, which is less than a triple takes to fly and vanish.
    void RunToTheLastMoment(const GameManager& game) {
        while (game.clock.remainingSeconds > 1) loop.Step();
        // The count is in whole seconds: when it first shows 1, about a full second is left, and
        // 0.9 of it is spent here.
        loop.Run(0.9);
    }

    static bool LosePopupOpen() {
        const std::vector<Overlay*> overlays = ClientCoordinator::Instance()->Overlays();
        return std::ranges::any_of(overlays, [](Overlay* overlay) { return dynamic_cast<Popup_QuitGame*>(overlay); });
    }

    static int Coins() { return ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN); }
};

TEST_F(GameManagerTest, TheClockWaitsForBlockersAndAContinueAfterTimeOutGivesAMinute) {
    GameManager& game = StartPuzzle(threeTiles, 3);
    game.board.inputBlockers.Add("DevTool");
    // Ten seconds are far more than the puzzle's three, so a clock that ignored the blocker would
    // have run out.
    loop.Run(10);
    EXPECT_EQ(game.clock.remainingSeconds, 3);
    game.board.inputBlockers.Remove("DevTool");
    loop.Run(2.1);
    EXPECT_EQ(game.currentLevelState, Level::LOSE);
    EXPECT_TRUE(game.clock.isTimeFinish);

    game.ContinueAfterLoss();
    EXPECT_EQ(game.currentLevelState, Level::INLEVEL);
    EXPECT_EQ(game.clock.remainingSeconds, 60);
}

TEST_F(GameManagerTest, TilesTakenInTheLastSecondWinThoughTheyVanishAfterTimeIsUp) {
    GameManager& game = StartPuzzle(threeTiles, 2);
    const int coins = Coins();
    RunToTheLastMoment(game);
    TakeAll(game.board);
    // A tenth of a second was left, so the clock ends halfway through this run, while the triple
    // is on its way. The verdict has to wait for it.
    loop.Run(0.2);
    ASSERT_TRUE(game.clock.isTimeFinish);
    ASSERT_FALSE(game.gameWon) << "the triple is still in the bar when time is up";
    loop.Run(2);
    EXPECT_EQ(game.currentLevelState, Level::WIN);
    EXPECT_TRUE(game.gameWon);
    EXPECT_FALSE(LosePopupOpen());
    EXPECT_EQ(Coins(), coins);
}

TEST_F(GameManagerTest, ATileLeftInPlaceOrInAPackLosesOnTimeThoughATripleIsVanishing) {
    // In the first case two of three tiles are taken, so one stays in place and nothing matches.
    // In the second the layer's three make a triple, but the pack still holds three more.
    const std::pair<QString, int> cases[] = {{threeTiles, 2}, {threeTiles + "pack 8 0 E 3\n", 3}};
    for (const auto& [layout, taking] : cases) {
        SCOPED_TRACE(layout.toStdString());
        GameManager& game = StartPuzzle(layout, 2);
        Tiles inPlace = game.board.tileManager.OrdinaryTiles();
        // The tiles of the pack are left out, so that `taking` counts tiles of the layer alone.
        std::erase_if(inPlace, &Tile::isTilePack);
        RunToTheLastMoment(game);
        Take(game.board, Tiles(inPlace.begin(), inPlace.begin() + taking));
        loop.Run(2);
        EXPECT_EQ(game.currentLevelState, Level::LOSE);
        EXPECT_TRUE(LosePopupOpen());
    }
}

TEST_F(GameManagerTest, AFirstStageClearedInTheLastSecondLeadsToTheSecondWhichIsThenLostOnTime) {
    GameManager& game = StartPuzzle(threeTiles + threeTiles, 2);
    RunToTheLastMoment(game);
    TakeAll(game.board);
    loop.Run(2);
    // Time is up, but the cleared stage still leads on to the next one instead of ending the
    // level.
    ASSERT_EQ(game.levelGenerator.stage, 2);
    EXPECT_TRUE(game.clock.isTimeFinish);

    // The loss falls only after the second stage has laid out its three tiles, none of which has
    // been taken.
    loop.Run(3);
    EXPECT_EQ(game.board.tileManager.OrdinaryTiles().size(), 3);
    EXPECT_EQ(game.currentLevelState, Level::LOSE);
    EXPECT_TRUE(LosePopupOpen());
    game.ContinueAfterLoss();
    EXPECT_EQ(game.clock.remainingSeconds, 60);
}

TEST_F(GameManagerTest, TheClockSurvivesTheFirstStageAndEndsWithTheWin) {
    GameManager& game = StartPuzzle("golden 1\n" + threeTiles + threeTiles, 8);
    // Golden tiles are kept for the last stage: none here, and one triple after the change of
    // stage.
    EXPECT_TRUE(game.board.tileManager.GoldenTiles().empty());
    TakeAll(game.board);
    loop.Run(3.5);
    EXPECT_EQ(game.board.tileManager.GoldenTiles().size(), 3);
    // Measured after the change of stage, to show that the same clock goes on counting in the
    // second one.
    const int remaining = game.clock.remainingSeconds;
    loop.Run(1);
    EXPECT_EQ(game.clock.remainingSeconds, remaining - 1);

    TakeAll(game.board);
    // Ten seconds exceed what is left of the eight, so a clock that ran on after the win would be
    // finished by now.
    loop.Run(10);
    EXPECT_EQ(game.currentLevelState, Level::WIN);
    EXPECT_FALSE(game.clock.isTimeFinish);
}

TEST(BoardCamera, AutoModeMakesRoomForPacks) {
    const Scr_Camera::Framing packs = Scr_Camera::Fit({16, 18}, true, {}, 0, CameraSizeMode::Auto);
    EXPECT_EQ(packs.size, 11);
    EXPECT_EQ(packs.position, QPointF(3.5, -8));
    // Down is negative: without packs the same grid is centred at -6, and packs move the view 2
    // lower.
    EXPECT_EQ(Scr_Camera::Fit({16, 18}, false, {}, 0, CameraSizeMode::Auto).position, QPointF(3.5, -6));
}

}  // namespace
}  // namespace nelka
