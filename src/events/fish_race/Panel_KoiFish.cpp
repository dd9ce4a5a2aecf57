/*
 * Shows the race and carries it to its end. SetUp draws the lanes once trusted time is known, the
 * fish swim their new steps, and ShowResult follows either from the finish event or at once when
 * the arrival was seen before. Time running out marks the race finished and closes the panel.
 * Close is where the race is settled, so that the home button, told afterwards, reads the new
 * state.
 */
#include "events/fish_race/Panel_KoiFish.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/TapButton.h"
#include "core/startup/GameInitializer.h"
#include "core/time/TrustedCountdown.h"
#include "economy/rewards/display/RewardRows.h"
#include "events/common/EventRewards.h"
#include "events/fish_race/FishController.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/Pool.h"
#include "events/fish_race/Popup_KoiFishFlow.h"
#include "events/fish_race/RaceScreens.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

/// In the order of their lanes.
Racers Rivals() {
    Racers rivals = FishRace().GetKoiFishOpponents();
    // The manager sorts by place. Sorting back by lane keeps a rival in the same lane when its
    // rank changes.
    std::ranges::sort(rivals, {}, &KoiFishOpponentData::orderInUI);
    return rivals;
}

}  // namespace

Panel_KoiFish::Panel_KoiFish()
    : playerFishController(Child<FishController>("playerLane")),
      opponentFishController(Children<FishController>("rivalLane")) {
    Child<Pool>("pool");
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    Child<TapButton>("infoButton").OnClick(*this, FlowPopup::Open<Popup_KoiFishFlow>);
    EventBroker::OnFinishKoiFish.Add(*this, &Panel_KoiFish::ShowResult);
    ShowPrizes();

    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsDesign("LiveOps", "KoiFish", "Open");
    analytics.FirebaseCostumeEvent("liveOps", {{"liveops_type", "koifish"}, {"koifish_action", "Open"}});
}

void Panel_KoiFish::ShowPrizes() {
    for (int place = 1; const BundleData& prize : FishRace().koifishData.rewards) {
        Child<RewardRows>(QString("prize%1").arg(place++)).Show(prize.rewards);
    }
}

void Panel_KoiFish::SetUp() {
    KoiFishManager& race = FishRace();
    // Indexes count from 0 and shown levels from 1: a race started at index 50 has target index 60
    // and shows 51 and 61.
    const int targetLevel = race.GetTargetLevelIndex() + 1;
    targetLevelText.SetNumber(targetLevel);
    startLevelText.SetNumber(targetLevel - KoiFishManager::levlesForEvent);
    if (TrustedNow()) {
        ShowRace();
    } else {
        // Success runs SetUp again, this time with a known time; giving up closes the panel.
        OpenRaceNeedsInternet({.onSuccess = Guard([this] { SetUp(); }), .onClose = Guard([this] { Close(); })});
    }
    race.mustGetNotified.Set(false);
    FlowPopup::ShowFirstTime<Popup_KoiFishFlow>();
}

void Panel_KoiFish::ShowRace() {
    KoiFishManager& race = FishRace();
    // A rival may have arrived since the home button last looked.
    race.FinishIfWon();
    const KoiFishState state = race.GetKoiFishState();
    if (state != KoiFishState::Active && state != KoiFishState::Finished) return;

    countdown = ShowRaceTime(*this, timerText, [this](const QDateTime&) { OnTimeUp(); });
    DrawLanes();
    // Asked after DrawLanes, which gives the fish their positions. If one is still to swim in, the
    // result waits for OnFinishKoiFish; otherwise a race already won shows it now.
    const bool isArrivalDue =
        playerFishController.IsWinning() || std::ranges::any_of(opponentFishController, &FishController::IsWinning);
    if (!isArrivalDue && race.DidAnyoneWin()) ShowResult();
}

void Panel_KoiFish::DrawLanes() {
    for (size_t lane = 0; const KoiFishOpponentData& rival : Rivals()) opponentFishController[lane++]->Setup(rival);
    playerFishController.Setup(FishRace().GetPlayerData());
    // Both saves must follow the Setup calls. They fold the new steps into the last shown
    // position, and a fish set up afterwards would have no distance left to swim.
    FishRace().UpdatePlayerProgress();
    FishRace().UpdateOpponentProgress();
}

void Panel_KoiFish::ShowResult() {
    // Closing has settled the race: what is stored now belongs to the next one.
    if (IsClosing()) return;
    KoiFishManager& race = FishRace();
    // Repeated calls are harmless, as the manager reports one victory a race.
    race.EndWinSequence();
    for (size_t lane = 0; const KoiFishOpponentData& rival : Rivals()) opponentFishController[lane++]->Finish(rival);
    const KoiFishOpponentData player = race.GetPlayerData();
    // While the prize is unclaimed, FinishPlayer is handed Close, which leads to the settling.
    race.isRewarded.Get() ? playerFishController.Finish(player)
                          : playerFishController.FinishPlayer(player, [this] { Close(); });
}

/// The home button may have noticed first. Either way the race is finished, and closing settles it once.
void Panel_KoiFish::OnTimeUp() {
    // Settle ignores a race in another state, so this must come before Close.
    FishRace().EnterFinishedState();
    Close();
}

void Panel_KoiFish::Close() {
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    countdown.Stop();
    // Without trusted time the race stays finished and can be settled at a later closing. Coins
    // fly home just when Settle has paid a prize.
    if (const auto now = TrustedNow(); now && FishRace().Settle(*now)) {
        FlyEventRewardsHome(KoiFishManager::rewardChannel, GameInitializer::Instance().earnedKoiFishCoins);
    }
    EventBroker::CallOnUpdateKoifishUI();
    Panel::Close();
}

}  // namespace nelka
