/*
 * Moves the player between the main menu and the game scene. Each move passes loadScene a
 * callback, and the work that needs the new scene, such as raising the load events, starting music
 * and reporting, waits in there. A normal level takes its index from the stored progress, while a
 * daily puzzle carries its date through the callback.
 */
#include "play/scene/LevelLaunch.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "events/daily_puzzle/Panel_DailyPuzzle.h"
#include "home/menu/MenuPort.h"
#include "home/tutorial/TutorialStep.h"
#include "play/flow/DailyPuzzleReport.h"
#include "play/scene/GameManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

// The event name is zero-based and padded to two digits, while progression counts from one: index
// 4 sends "load_match_04" and level 5.
void ReportStart(int levelIndex) {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.TrackEvent(QString("load_match_%1").arg(levelIndex, 2, 10, QChar('0')));
    analytics.GameAnalyticsProgressionStartLevel(levelIndex + 1);
    analytics.FirebaseProgressionStartLevel(levelIndex + 1);
}

// Loading comes first because it sets the currentLevelIndex that ReportStart reads at the end;
// reported earlier, the index would be that of the previous load.
void StartLevel() {
    EventBroker::CallOnLoadLevelData();
    EventBroker::CallOnChangeState();
    EventBroker::CallOnCheckTutorial();
    AudioManager::PlayMusic();
    ReportStart(GameManager::Instance()->progressLevel.currentLevelIndex);
}

void StartDailyPuzzle(const QDateTime& date) {
    const LevelListDailyPuzzleData& puzzles = ServiceLocator::Find<DailyPazzleManager>().levelListDailyPuzzleData;
    EventBroker::CallOnLoadDailyPuzzleLevelData(puzzles.LevelOf(date.date()), date);
    EventBroker::CallOnChangeState();
    ReportDailyPuzzle("Start", date);
    AudioManager::PlayMusic();
}

void ArriveHome(const std::optional<QDateTime>& puzzleDate) {
    AudioManager::PlayMusic();
    if (!puzzleDate) return MenuPort::Find()->DisplayNewRewards();
    Panel_DailyPuzzle::OpenAt(*puzzleDate);
    MenuPort::Find()->SaveUnsavedCurrencies();
}

}  // namespace

void LaunchLevel() {
    GameInitializer::Instance().ChangeGameState(GameStates::InGame);
    GameInitializer::Instance().loadScene(Scenes::Game, true, {}, StartLevel);
}

void LaunchLevelFromMenu() {
    GameInitializer& game = GameInitializer::Instance();
    if (game.lastPlayedTutorial.Get() == TutorialStep::startLevel) game.tutorialToPlay.Add(1);
    LaunchLevel();
}

bool HasNextLevel() {
    return SaveAndLoadData::LevelIndex() <= GameInitializer::Instance().lastLevelIndex;
}

void LaunchDailyPuzzle(const QDateTime& date) {
    GameInitializer::Instance().loadScene(Scenes::Game, true, {}, [date] { StartDailyPuzzle(date); });
}

std::optional<QDateTime> RunningPuzzleDate() {
    const GameManager* const game = GameManager::Instance();
    return game && game->isDailyPuzzle ? std::optional(game->gurgaonDateTime) : std::nullopt;
}

// The capture evaluates RunningPuzzleDate before loadScene is called, while the GameManager of the
// board being left can still be asked.
void GoHome() {
    GameInitializer::Instance().loadScene(Scenes::MainMnu, true, {},
                                          [date = RunningPuzzleDate()] { ArriveHome(date); });
}

}  // namespace nelka
