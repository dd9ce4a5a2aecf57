/*
 * Runs the season pass's button on the home screen. When the pass is unavailable, the constructor
 * hides the button and sets up nothing else. Otherwise SetUp starts the countdown, shows the badge
 * and fills the cup, and it runs again on OnSetUpTavoPassUI. While a won level's egg is still due,
 * SetUp holds the cup at the last shown tier, so that DropEgg can fill it from there to the
 * current one.
 */
#include "events/season_pass/TavoPassUI.h"

#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/TrustedCountdown.h"
#include "events/season_pass/Popup_TavoPassIntro.h"
#include "events/season_pass/SeasonScreens.h"
#include "events/season_pass/panel/Panel_TavoPass.h"

namespace nelka {

namespace {

const QString swipeBlocker = "egg";
constexpr double fillPerSecond = 0.5;

/// The table's last tier leaves a fifth of the cup for the extra ones.
double CupFillAt(int tier) {
    // Tier 10 of 20 gives 0.4 and tier 20 gives 0.8; from tier 25 on the cup is full.
    return std::min(1.0, 0.8 * tier / TavoPassManager::TavoPassTierCount);
}

}  // namespace

TavoPassUI::TavoPassUI() : EventButton(SeasonPass().mustGetNotified) {
    if (!TavoPassManager::IsAvailable()) {
        SetActive(false);
        return;
    }
    EventBroker::OnSetUpTavoPassUI.Add(*this, &TavoPassUI::SetUp);
    if (SeasonPass().showCupAnimation.Get()) InTurn([this] { DropEgg(); });
    if (!std::exchange(SeasonPass().tavoPassShownInSession, true)) OpenInTurn();
    SetUp();
}

void TavoPassUI::SetUp() {
    countdown = CountDown(*this, RenewingSeasonCountdown(timerText));
    ShowBadge();
    const bool isEggDue = SeasonPass().showCupAnimation.Get();
    progressImage.SetFill(
        CupFillAt(isEggDue ? SeasonPass().lastShownTierNumber.Get() : SeasonPass().GetCurrentTierNumber()));
}

Task TavoPassUI::DropEgg() {
    TavoPassManager& pass = SeasonPass();
    EventBroker::CallOnAddToSwipeBlockers(swipeBlocker);
    co_await buttonSG.Play("egg-mov");
    pass.showCupAnimation.Set(false);
    buttonSG.Play("idle");
    Punch(Child<Node>("cup"));
    // UpdateTrophies raises this flag when the tier changes. A climb from tier 5 to 10 moves the
    // fill from 0.2 to 0.4 and takes 0.4 seconds.
    if (pass.mustGetNotified.Get()) {
        const double shown = CupFillAt(pass.lastShownTierNumber.Get());
        const double reached = CupFillAt(pass.GetCurrentTierNumber());
        const auto fill = [this](double value) { progressImage.SetFill(value); };
        co_await Tween::Value(*this, shown, reached, std::abs(reached - shown) / fillPerSecond, fill)
            .SetEase(Ease::Linear);
    }
    EventBroker::CallOnRemoveFromSwipeBlockers(swipeBlocker);
    OpenInTurn();
}

void TavoPassUI::OpenScreen() {
    if (!SeasonPass().mustShowIntroPanel.Get()) return OpenOverlay<Panel_TavoPass>().SetUp();
    if (TrustedNow()) return OpenOverlay<Popup_TavoPassIntro>().SetUp();
    OpenPassNeedsInternet({});
}

}  // namespace nelka
