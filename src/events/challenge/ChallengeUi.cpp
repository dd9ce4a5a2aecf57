#include "events/challenge/ChallengeUi.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "core/switches/ServiceManager.h"
#include "core/time/CountDown.h"
#include "engine/Persian.h"
#include "events/challenge/ChallengeManager.h"
#include "events/challenge/Popup_Challenge.h"
#include "home/menu/MainMenuUI.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

bool IsOffered() {
    const int levelIndex = SaveAndLoadData::LevelIndex();
    return levelIndex >= ChallengeManager::unlockAtLevel && GameInitializer::Instance().hasPurchase &&
           ServiceManager::IsLiveOpsActive(HomeScreenLiveOps::Challenge, levelIndex);
}

}  // namespace

ChallengeUi::ChallengeUi(MainMenuUI& menu) : challengeManager(ServiceLocator::Find<ChallengeManager>()) {
    SetActive(false);
    if (!IsOffered()) return;
    challengeManager.CheckState();
    if (challengeManager.state == ChallengePopupState::Ended) return;

    node.Set("prizeWaits", challengeManager.state == ChallengePopupState::WaitForclaim);
    Self<TapButton>().OnClick(*this, [this] { OnChallengeButtonPress(); });
    menu.TakeTurn(*this, [this] {
        if (!challengeManager.popupOpenned) OnChallengeButtonPress();
    });
    SetActive(true);
    CountDownTo(
        *this, timer, challengeManager.activeEndDate(), [this] { SetActive(false); },
        [](qint64 seconds) { return CountdownText(seconds); });
}

void ChallengeUi::OnChallengeButtonPress() {
    OpenOverlay<Popup_Challenge>().Setup(node);
}

}  // namespace nelka
