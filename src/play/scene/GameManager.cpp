/*
 * Runs a level through its states. StartLevelSetUp enters START, StartStage builds the board and
 * opens play as INLEVEL, and the board's events or the clock then ask ChangeState for WIN or LOSE.
 * A win in the first of two stages leads back to START with the second; the final win is settled
 * once and opens the win panel. CanPlay, which needs INLEVEL and no input blocker, governs both
 * touches and a loss on time.
 */
#include "play/scene/GameManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "platform/store/DeviceStore.h"
#include "play/catalogue/TileLibrary.h"
#include "play/lose/Popup_QuitGame.h"
#include "play/scene/BoardView.h"
#include "play/scene/CollectBarView.h"
#include "play/scene/InGameUI.h"
#include "play/win/WinPanel.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

constexpr int secondsAfterTimeOut = 60;
const QString secondStageBlocker = "SecondStageIntro";

}  // namespace

// The board, progress, generator and clock are declared before uiManager, so they exist when
// InGameUI subscribes to them here; keep that order in the header.
GameManager::GameManager()
    : uiManager(Instantiate<InGameUI>(Child<Node>("hud"), *this)),
      boardView(Instantiate<BoardView>(Child<Node>("world"), board)) {
    EventBroker::OnLoadDailyPuzzleLevelData.Add(
        *this, [this](const DailyPuzzleLevelsInformation& puzzle, const QDateTime& date) {
            LoadDailyPuzzle(puzzle.LoadLevel(), puzzle.secondsTime, date);
            backgroundImage.SetPicture(
                ServiceLocator::Find<DailyPazzleManager>().levelListDailyPuzzleData.BackgroundOf(date.date()));
        });
    EventBroker::OnStartLevelSetUp.Add(*this, &GameManager::StartLevelSetUp);
    EventBroker::OnFirstStageAnimation.Add(*this, [this] { board.animations.FirstStageAnimation(); });
    EventBroker::OnSecondStageAnimation.Add(*this, [this] { SecondStageAnimation(); });
    EventBroker::GetPowerupSystems.Add(*this, [this] { return &board.powerupSystems; });
    // Kept in lossOnTime so that StartLevelSetUp can stop a loss that is still waiting.
    clock.ranOut.Add(*this, [this] { lossOnTime = LoseOnTime(); });
    ListenToTheBoard();
}

void GameManager::ListenToTheBoard() {
    board.sound.Add(*this, AudioManager::Play);
    board.cleared.Add(*this, [this] { ChangeState(Level::WIN); });
    board.barFilled.Add(*this, [this] { ChangeState(Level::LOSE); });
    board.goldenTileCollected.Add(*this, [this] {
        ++goldNumber;
        uiManager.ChangeGoldenText();
    });
    // The rest of the game hears of the level's tiles and boosters through the hub.
    board.tilesVanished.Add(*this, [](int face, int count) { EventBroker::CallOnTilesVanished(face, count); });
    board.goldenTileCollected.Add(*this, [] { EventBroker::CallOnGoldenTileCollected(); });
    board.boosterUsed.Add(*this,
                          [](PreBoosterType booster, int count) { EventBroker::CallOnBoosterUsed(booster, count); });
    EventBroker::CallOnLevelBegun(*this);
}

void GameManager::LoadDailyPuzzle(const LevelSO& level, int seconds, const QDateTime& date) {
    isDailyPuzzle = true;
    gurgaonDateTime = date;
    fisnishLevelTime = seconds;
    progressLevel.LoadDailyPuzzleLevelData(level, PuzzleDateText(date.date()));
}

void GameManager::StartLevelSetUp() {
    if (!isDailyPuzzle) backgroundImage.SetPicture(TileLibrary::Instance().GetSelectedBackground());
    lossOnTime.Stop();
    ChangeState(Level::START);
    // The clock starts here and not in StartStage, so a puzzle's second stage goes on with the
    // time left over from the first.
    if (isDailyPuzzle) clock.Start(fisnishLevelTime);
}

void GameManager::ChangeState(Level nextLevelState) {
    const bool endsPlay = nextLevelState == Level::WIN || nextLevelState == Level::LOSE;
    // Drops a second verdict: if the bar fills just after a win, the state is already WIN and no
    // popup opens.
    if (endsPlay && currentLevelState != Level::INLEVEL) return;
    currentLevelState = nextLevelState;
    if (nextLevelState == Level::START) StartStage();
    if (nextLevelState == Level::WIN) WinProcess();
    if (nextLevelState == Level::LOSE) Lose();
}

void GameManager::StartStage() {
    board.Reset();
    goldNumber = 0;
    // Without a level the state stays START, so CanPlay is false and the board takes no touches.
    if (!progressLevel.currentLevel) return;
    levelGenerator.Generate();
    currentLevelState = Level::INLEVEL;
    EventBroker::CallShowPowerupNumbers();
    uiManager.ShowStage();
}

Task GameManager::SecondStageAnimation() {
    // CanPlay stays false until the camera has swept in, so no tile can be touched and a pending
    // loss on time waits as well.
    board.inputBlockers.Add(secondStageBlocker);
    co_await boardView.camera.SweepIn();
    board.inputBlockers.Remove(secondStageBlocker);
}

Task GameManager::WinProcess() {
    if (progressLevel.CheckLastLevel()) Log::Info("REPORT: This is last level");
    if (progressLevel.HasSecondStage() && levelGenerator.stage == 1) {
        co_await Seconds(0.1);
        // START passes the guard in ChangeState, so StartStage runs again, now for stage two;
        // gameWon stays false because the level is not decided yet.
        levelGenerator.stage = 2;
        co_return ChangeState(Level::START);
    }
    if (std::exchange(gameWon, true)) co_return;
    clock.Stop();
    // Clears the mark that InGameUI sets when the app loses focus during play; with the state now
    // WIN it is not set again.
    DeviceStore::Save(SaveAndLoadData::subtractEnergyID, 0);
    co_await Seconds(0.1);
    SettleWin();
}

void GameManager::SettleWin() {
    uiManager.HideUiElementsOnEnd();
    if (isDailyPuzzle) {
        const int coins = WinSettlement::InDailyPuzzleWin(gurgaonDateTime);
        Instantiate<WinPanel>(foreground).ShowDailyPuzzle(progressLevel.dailyPuzzleName, coins);
    } else {
        const Winnings won = WinSettlement::InNormalLevelWin(goldNumber, levelGenerator.DifficultyTileCount);
        Instantiate<WinPanel>(foreground).ShowLevel(won);
    }
    if (PimloSave::AutoSave()) ServiceLocator::Find<PimloSave>().SyncImmidiately();
    ServiceLocator::Find<CurrencyManager>().SyncWalletData();
}

void GameManager::Lose() {
    OpenOverlay<Popup_QuitGame>().SetupLost(clock.isTimeFinish);
    uiManager.HideUiElementsOnEnd();
}

/// A stage whose last tiles were taken in time is won, even if time is up before they have vanished from the bar. If
/// a second stage follows, that one is lost on time as soon as it can be played.
Task GameManager::LoseOnTime() {
    // Time may run out while a blocker is up or the last triple is still vanishing. The first case
    // waits for the blocker to go; in the second, a final win sets gameWon and nothing is lost.
    const auto decided = [this] { return gameWon || (CanPlay() && !board.AllTilesTaken()); };
    if (!decided()) co_await Until(decided);
    if (!gameWon) ChangeState(Level::LOSE);
}

void GameManager::ContinueAfterLoss() {
    currentLevelRetryCount = 1;
    // Must come before TestForWin, because ChangeState accepts a win only from INLEVEL.
    currentLevelState = Level::INLEVEL;
    board.Continue();
    if (clock.isTimeFinish) clock.Start(secondsAfterTimeOut);
    EventBroker::CallOnShowUpElementsOnGameStart();
    board.TestForWin();  // the last triple may have gone while the popup was open
}

void GameManager::Abandon() {
    // Set directly, since ChangeState would call Lose and open the popup.
    currentLevelState = Level::LOSE;
    clock.Stop();
    DeviceStore::Save(SaveAndLoadData::subtractEnergyID, 0);
}

void GameManager::Update() {
    // Anchors come first, so a touch in this frame works with positions that match the current
    // screen and zoom.
    PlaceAnchors();
    GetTouch();
}

void GameManager::PlaceAnchors() {
    const Scr_Camera& camera = boardView.camera;
    const CollectBarView& bar = uiManager.collectBar;
    const auto inWorld = [&](const Node& mark) { return camera.RestingScreenToWorld(mark.ScreenPosition()); };
    // Scaled before the marks are read, because the bar's scale shifts its child nodes on screen.
    bar.node.SetScale(camera.Zoom());
    board.SetAnchors({.collecterHolderPos = inWorld(bar.collecterHolderPos),
                      .stashCollectPos = inWorld(bar.stashCollectPos),
                      .goldenTileIcon = inWorld(uiManager.goldenTileIcon),
                      .centerOfTheScreen = inWorld(node),
                      .topRightCorner = camera.RestingScreenToWorld(node.ScreenRect().topRight())});
}

bool GameManager::TakesInput() const {
    return CanPlay() && ClientCoordinator::Instance()->IsIdle();
}

void GameManager::GetTouch() {
    InputManager& input = board.inputManager;
    // A finger may still be down when play stops, so the selection is dropped.
    if (!TakesInput()) return input.CancelSelectedTileAnimation();
    if (Input::BeganOnControl()) return;
    const QPointF point = boardView.camera.ScreenToWorld(Input::PointerPosition());
    if (Input::PointerDown()) input.RayClickSelection(point);
    if (Input::PointerUp()) input.RayClick(point);
}

}  // namespace nelka
