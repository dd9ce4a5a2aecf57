/*
 * Presents the gift and turns each way out of the popup into a call on WelcomeBackManager, or
 * none.
 */
#include "events/welcome_back/Popup_WelcomeBack.h"

#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/time/CountDown.h"
#include "economy/rewards/display/RewardRows.h"
#include "events/welcome_back/WelcomeBackManager.h"

namespace nelka {
namespace {

WelcomeBackManager& Gift() {
    return ServiceLocator::Find<WelcomeBackManager>();
}

}  // namespace

Popup_WelcomeBack::Popup_WelcomeBack() {
    Child<TapButton>("claimButton").OnClick(*this, &Popup_WelcomeBack::OnClaimButtonPress);
    // Leaves the window and the stored date alone, which is why the gift can return.
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void Popup_WelcomeBack::Setup() {
    Gift().Report("Open", Gift().LoadLastGameStartDate());
    RewardRows& rewardRows = Child<RewardRows>("rewardRows");
    rewardRows.Show(Gift().bundles.rewards);
    rewardRows.PopIn();
    // Counts to the stored end, so reopening the popup does not lengthen the window.
    countdown = CountDownTo(
        *this, timerText, Gift().LoadfinishtimeForPopup(), [this] { Expire(); }, HoursCountdownText);
}

void Popup_WelcomeBack::OnClaimButtonPress() {
    Gift().Claim();
    Close();
}

void Popup_WelcomeBack::Expire() {
    // Unlike the close button, this gives up the gift: the window is deleted and the absence is
    // over.
    Gift().CloseWindow();
    Close();
}

}  // namespace nelka
