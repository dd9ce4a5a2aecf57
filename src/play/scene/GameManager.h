#pragma once

#include <QDateTime>

#include "engine/Behaviour.h"
#include "engine/Record.h"
#include "play/board/Board.h"
#include "play/scene/GenerateLevel.h"
#include "play/scene/LevelBoosters.h"
#include "play/scene/LevelClock.h"
#include "play/scene/ProgressLevelManager.h"

namespace nelka {

class BoardView;
class InGameUI;

enum class Level { START, INLEVEL, WIN, LOSE };
NELKA_ENUM(Level, START, INLEVEL, WIN, LOSE)

/// The game scene and the level's conductor: it builds each stage, feeds the finger to the board and moves the level
/// from its start to a win or a loss.
class GameManager : public Behaviour, public SingleInstance<GameManager> {
public:
    GameManager();

    /// Makes this scene's level the puzzle of that day. Call it before OnStartLevelSetUp is raised.
    void LoadDailyPuzzle(const LevelSO& level, int seconds, const QDateTime& date);

    /// WIN and LOSE are accepted only while the level is being played.
    void ChangeState(Level nextLevelState);
    /// Lets a lost level go on: with room in the bar, and with a new minute if the clock had run out.
    void ContinueAfterLoss();
    /// The player gives up: the level and its clock end without a popup.
    void Abandon();

    /// What analytics book this level's spending under; empty stands for its number.
    QString AnalyticsItemID() const { return isDailyPuzzle ? "DailyPuzzle" : ""; }

    /// Whether a touch on a tile counts now.
    bool TakesInput() const;

    Level currentLevelState = Level::START;
    bool gameWon = false;
    int currentLevelRetryCount = 0;  ///< 1 once a continue has been bought in this scene.
    int goldNumber = 0;              ///< Golden tiles collected in this stage.

    bool isDailyPuzzle = false;
    QDateTime gurgaonDateTime;  ///< The day of the puzzle.

    Board board;
    ProgressLevelManager progressLevel;
    GenerateLevel levelGenerator{*this};
    LevelClock clock{[this] { return CanPlay(); }};

    InGameUI& uiManager;
    BoardView& boardView;
    /// In front of the board: the parent of the win panel and of the bubble's intro.
    const Node foreground = Child<Node>("foreground");

private:
    void Update() override;
    bool CanPlay() const { return currentLevelState == Level::INLEVEL && board.inputBlockers.IsEmpty(); }
    void ListenToTheBoard();
    void StartLevelSetUp();
    void StartStage();
    Task SecondStageAnimation();
    Task WinProcess();
    void SettleWin();
    void Lose();
    Task LoseOnTime();
    void PlaceAnchors();
    void GetTouch();

    LevelBoosters levelBoosters{*this};
    SoleTask lossOnTime;
    int fisnishLevelTime = 0;
    Image backgroundImage = Child<Image>("backgroundImage");
};

}  // namespace nelka
