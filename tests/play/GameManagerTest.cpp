#include "play/scene/GameManager.h"

#include "core/EventBroker.h"
#include "core/scenes/Scenes.h"
#include "engine/SceneManager.h"
#include "play/level/LevelText.h"
#include "play/scene/Scr_Camera.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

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

    static void TakeAll(Board& board) {
        for (const Tile* tile : board.tileManager.OrdinaryTiles()) {
            board.inputManager.RayClickSelection(tile->position);
            board.inputManager.RayClick(tile->position);
        }
    }
};

TEST_F(GameManagerTest, TheClockWaitsForBlockersAndAContinueAfterTimeOutGivesAMinute) {
    GameManager& game = StartPuzzle(threeTiles, 3);
    game.board.inputBlockers.Add("DevTool");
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

TEST_F(GameManagerTest, ABoardClearedAsTimeRanOutIsWonByTheContinue) {
    GameManager& game = StartPuzzle(threeTiles, 1);
    TakeAll(game.board);
    loop.Run(2);
    EXPECT_EQ(game.currentLevelState, Level::LOSE);
    game.ContinueAfterLoss();
    EXPECT_TRUE(game.gameWon);
}

TEST_F(GameManagerTest, TheClockSurvivesTheFirstStageAndEndsWithTheWin) {
    GameManager& game = StartPuzzle("golden 1\n" + threeTiles + threeTiles, 8);
    EXPECT_TRUE(game.board.tileManager.goldenTiles.empty());
    TakeAll(game.board);
    loop.Run(3.5);
    EXPECT_EQ(game.board.tileManager.goldenTiles.size(), 3);
    const int remaining = game.clock.remainingSeconds;
    loop.Run(1);
    EXPECT_EQ(game.clock.remainingSeconds, remaining - 1);

    TakeAll(game.board);
    loop.Run(10);
    EXPECT_EQ(game.currentLevelState, Level::WIN);
    EXPECT_FALSE(game.clock.isTimeFinish);
}

TEST(BoardCamera, AutoModeMakesRoomForPacks) {
    const Scr_Camera::Framing packs = Scr_Camera::Fit({16, 18}, true, {}, 0, CameraSizeMode::Auto);
    EXPECT_EQ(packs.size, 11);
    EXPECT_EQ(packs.position, QPointF(3.5, -8));
    EXPECT_EQ(Scr_Camera::Fit({16, 18}, false, {}, 0, CameraSizeMode::Auto).position, QPointF(3.5, -6));
}

}  // namespace
}  // namespace nelka
