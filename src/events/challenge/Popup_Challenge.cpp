/*
 * Shows the challenge in the state the manager has at that moment and acts on the player's tap.
 * Setup does all the filling in, and the countdown runs it again when it ends, so an open popup
 * moves on to the next stage or closes by itself.
 */
#include "events/challenge/Popup_Challenge.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/startup/GameInitializer.h"
#include "core/time/CountDown.h"
#include "economy/rewards/display/RewardRows.h"
#include "engine/Time.h"
#include "events/challenge/ChallengeManager.h"
#include "events/common/EventRewards.h"
#include "play/start/PopUp_BubbleStartLevel.h"

namespace nelka {

using enum ChallengePopupState;

Popup_Challenge::Popup_Challenge()
    : challengeManager(ServiceLocator::Find<ChallengeManager>()), rewardRows(Child<RewardRows>("rewardRows")) {
    node.Set("target", ChallengeManager::targetStreak);
    rewardRows.Show(challengeManager.data.Prize());
    rewardRows.PopIn();
    Child<TapButton>("claimButton").OnClick(*this, [this] { OnButtonPressed(); });
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_Challenge::Setup(const Node& homeButton) {
    uIButtonContent = homeButton;
    challengeManager.popupOpenned = true;
    challengeManager.CheckState();
    if (challengeManager.state != Active && challengeManager.state != WaitForclaim) return Close();

    const bool isWon = challengeManager.state == WaitForclaim;
    node.Set("streak", challengeManager.Streak());
    buttonText.SetText(isWon ? "دریافت" : "بزن بریم");
    const QDateTime activeEnd = challengeManager.activeEndDate();
    // A prize won while the active day still runs counts down to the end of that day. The Setup
    // that follows finds that date passed and counts down to the end of the claim instead.
    const QDateTime finish = isWon && activeEnd <= DeviceClock::Now() ? challengeManager.claimEndDate() : activeEnd;
    timerCoroutine = CountDownTo(
        *this, timer, finish, [this] { Setup(uIButtonContent); }, ShortCountdownText);
    ChallengeManager::Report("Open ");
}

void Popup_Challenge::OnButtonPressed() {
    // Claim tests and takes the prize in one step, so the state is consulted only when nothing was
    // handed over.
    if (challengeManager.Claim()) {
        Close();
        uIButtonContent.SetActive(false);
        FlyEventRewardsHome(ChallengeManager::channel, GameInitializer::Instance().rewardedChallenge);
    } else if (challengeManager.state == Active) {
        Close();
        ChallengeManager::Report("TapStart ");
        PopUp_BubbleStartLevel::Open();
    }
}

}  // namespace nelka
