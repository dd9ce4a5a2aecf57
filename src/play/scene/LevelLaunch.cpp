#include "play/scene/LevelLaunch.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "play/scene/GameManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

void ReportStart(int levelIndex) {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.TrackEvent(QString("load_match_%1").arg(levelIndex, 2, 10, QChar('0')));
    analytics.GameAnalyticsProgressionStartLevel(levelIndex + 1);
    analytics.FirebaseProgressionStartLevel(levelIndex + 1);
}

void StartLevel() {
    EventBroker::CallOnLoadLevelData();
    EventBroker::CallOnChangeState();
    EventBroker::CallOnCheckTutorial();
    AudioManager::PlayMusic();
    ReportStart(GameManager::Instance()->progressLevel.currentLevelIndex);
}

}  // namespace

void LaunchLevel() {
    GameInitializer::Instance().ChangeGameState(GameStates::InGame);
    GameInitializer::Instance().loadScene(Scenes::Game, true, {}, StartLevel);
}

}  // namespace nelka
