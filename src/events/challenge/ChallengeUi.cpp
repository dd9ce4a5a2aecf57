/*
 * Offers the challenge on the home screen. The manager is brought up to the clock first, and its
 * state decides whether the button stays hidden or gets its tap, its turn to open the popup and
 * its countdown.
 */
#include "events/challenge/ChallengeUi.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/CountDown.h"
#include "events/challenge/ChallengeManager.h"
#include "events/challenge/Popup_Challenge.h"
#include "home/menu/MenuPort.h"

namespace nelka {

ChallengeUi::ChallengeUi(MenuPort& menu) : challengeManager(ServiceLocator::Find<ChallengeManager>()) {
    SetActive(false);
    if (!ChallengeManager::IsAvailable()) return;
    challengeManager.CheckState();
    if (challengeManager.state == ChallengePopupState::Ended) return;

    node.Set("prizeWaits", challengeManager.state == ChallengePopupState::WaitForclaim);
    Self<TapButton>().OnClick(*this, [this] { OnChallengeButtonPress(); });
    // The flag is read when the turn comes, so a tap made before then keeps the popup from opening
    // twice.
    menu.TakeTurn(*this, [this] {
        if (!challengeManager.popupOpenned) OnChallengeButtonPress();
    });
    SetActive(true);
    CountDownTo(
        *this, timer, challengeManager.activeEndDate(), [this] { SetActive(false); }, ShortCountdownText);
}

void ChallengeUi::OnChallengeButtonPress() {
    OpenOverlay<Popup_Challenge>().Setup(node);
}

}  // namespace nelka
