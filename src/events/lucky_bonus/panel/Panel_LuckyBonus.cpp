/*
 * Runs the lucky bonus from opening to claim. Setup fills the panel from the manager, then either
 * shows a prize left waiting or offers the mission. OfferMission leads to Play, directly when the
 * mission is free and through StartLevel when it costs; a loss offers the mission again, while a
 * win leads to ShowReward and, on the claim button, to TakingReward. The current task is held in
 * `step`, so closing can stop it, while the manager holds the progress and the prize.
 */
#include "events/lucky_bonus/panel/Panel_LuckyBonus.h"

#include "core/ServiceLocator.h"
#include "core/popups/Popup_NoInternet.h"
#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "economy/rewards/display/RewardFlight.h"
#include "economy/shop/Panel_Shop.h"
#include "economy/wallet/CurrencyCounter.h"
#include "engine/Persian.h"
#include "events/lucky_bonus/LuckyBonusManager.h"
#include "events/lucky_bonus/Popup_MinigameFlow.h"
#include "events/lucky_bonus/board/LuckyBoardView.h"
#include "events/lucky_bonus/panel/LuckyLadder.h"

namespace nelka {
namespace {

using Extention::ToFixFarsi;
using LiveOpsState = LuckyBonusManager::LiveOpsState;

constexpr double slideSeconds = 0.5;
constexpr double secondsBeforeLoss = 0.5;
constexpr double secondsBeforeWin = 1.2;
constexpr double rewardDelay = 1;
constexpr std::array ownSounds{"GENERATE", "TAVO_GAMEPLAY_MINIGAME"};

void PlayUnlessPlaying(const QString& sound) {
    if (!AudioManager::IsSoundPlaying(sound)) AudioManager::Play(sound);
}

void PlayOnStartLevelSound() {
    AudioManager::StopMusic();
    std::ranges::for_each(ownSounds, PlayUnlessPlaying);
}

}  // namespace

// `deck` has its initializer in the class and is declared before `board`, which is built with it;
// `manager` comes first because ladder and board take their data from it.
Panel_LuckyBonus::Panel_LuckyBonus()
    : manager(ServiceLocator::Find<LuckyBonusManager>()),
      ladder(Child<LuckyLadder>("ladder", manager.data.LevelRewards)),
      board(Child<LuckyBoardView>("board", manager.data.levelDetails, deck)),
      prizeLines(Child<RewardRows>("prizeLines")) {
    Child<CurrencyCounter>("coinCounter", CurrencyType::COIN);
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
    Child<TapButton>("infoButton").OnClick(*this, FlowPopup::Open<Popup_MinigameFlow>);
    // Goes round from 1 to the maximum and back: with a maximum of 3, gain 3 gives 3 % 3 + 1 = 1.
    gainButton.OnClick(*this, [this] { SetGain(currentGain % LuckyBonusManager::maxGain + 1); });
    // The win is recorded at the last tap, before Play has waited for its end, so closing the
    // panel in between still finds a prize to claim.
    board.cleared.Add(*this, [this] { manager.Win(currentGain); });
    startButton.OnClick(*this, &Panel_LuckyBonus::StartLevel);
    claimButton.OnClick(*this, [this] { step = TakingReward(); });
}

void Panel_LuckyBonus::SetupPanel() {
    manager.SendStateToAnalytics(LiveOpsState::Open);
    if (TrustedNow()) {
        Setup();
    } else {
        Popup_NoInternet::OpenForClock("برای استفاده از جایزه شانسی باید به اینترنت دسترسی داشته باشید",
                                       {.onSuccess = Guard([this] { Setup(); }),
                                        .onInfo = FlowPopup::Open<Popup_MinigameFlow>,
                                        .onClose = Guard([this] { Close(); })});
    }
    FlowPopup::ShowFirstTime<Popup_MinigameFlow>();
}

void Panel_LuckyBonus::Setup() {
    if (manager.IsReachedLastLevel()) manager.ResetMission();
    manager.SetupTimer();
    manager.ladderReset.Add(*this, &Panel_LuckyBonus::ReOpenPanel);
    manager.minTimer.SecondTick.Add(*this, &Panel_LuckyBonus::UpdateTimerUI);
    luckyBonusTimerText.SetActive(true);
    gainButton.SetActive(true);

    // A run that ended over a prize has left it waiting.
    const int wonGain = manager.UnclaimedGain();
    SetGain(std::max(wonGain, 1));
    ladder.SetRewardsState(manager.MissionNumber());
    wonGain > 0 ? ShowReward() : OfferMission();
}

void Panel_LuckyBonus::Close() {
    if (IsClosing()) return;
    // The task stops before Claim, so it cannot go on to offer another mission, and the listener
    // goes too, so that a reset from here on cannot reopen the panel.
    step.Stop();
    manager.ladderReset.Remove(*this);
    manager.Claim();
    std::ranges::for_each(ownSounds, AudioManager::Stop);
    AudioManager::PlayMusic();
    Panel::Close();
}

void Panel_LuckyBonus::ReOpenPanel() {
    Close();
    OpenOverlay<Panel_LuckyBonus>().SetupPanel();
}

void Panel_LuckyBonus::UpdateTimerUI(int second, int minutes) {
    // `minutes` is the whole count, not the part within an hour: 61 minutes and 5 seconds give
    // 3665.
    luckyBonusTimerText.SetText(CountdownInWords(minutes * 60 + second));
}

void Panel_LuckyBonus::SetGain(int gain) {
    currentGain = gain;
    ladder.ChangeWinningGain(gain);
    winningsText.SetText(ToFixFarsi(QString("جوایز X%1").arg(gain)));
    costText.SetNumber(gain * manager.Mission().Cost);
}

void Panel_LuckyBonus::OfferMission() {
    PlayOnStartLevelSound();
    board.GenerateLevel(manager.MissionNumber());
    gainButton.SetInteractable(true);
    // A free mission starts by itself. Its gain can still be changed until the board is won, as no
    // price was paid for it.
    if (manager.Mission().Cost == 0) {
        step = Play();
        return;
    }
    // Written again because the mission, and so its cost, may have changed since SetGain.
    costText.SetNumber(currentGain * manager.Mission().Cost);
    Slide(deck, false);
    Slide(startButton, true);
}

void Panel_LuckyBonus::StartLevel() {
    if (!manager.TryPay(currentGain)) {
        OpenOverlayOnTop<Panel_Shop>();
        return;
    }
    // The price was paid for this gain, so it stays fixed until a mission is offered again.
    gainButton.SetInteractable(false);
    Slide(startButton, false);
    step = Play();
}

Task Panel_LuckyBonus::Play() {
    co_await Slide(deck, true);
    tryYourLuckText.SetActive(true);
    board.CanInteract = true;
    co_await Until([this] { return board.IsOver(); });
    board.CanInteract = false;
    tryYourLuckText.SetActive(false);
    if (!board.IsWon()) {
        co_await OnLevel_Lose();
        // Offering comes last because, for a free mission, it puts a new task into `step`, which
        // holds this one.
        co_return OfferMission();
    }
    manager.SendStateToAnalytics(LiveOpsState::Win, currentGain);
    gainButton.SetInteractable(false);
    co_await Seconds(secondsBeforeWin);
    ShowReward();
}

Task Panel_LuckyBonus::OnLevel_Lose() {
    manager.SendStateToAnalytics(LiveOpsState::Lose, currentGain);
    co_await Seconds(secondsBeforeLoss);
    PlayUnlessPlaying("LOSE_PANEL");
    losePanel.SetActive(true);
    co_await losePanel.Play("pass");
    losePanel.SetActive(false);
}

void Panel_LuckyBonus::ShowReward() {
    const MissionRewardDetails& mission = manager.Mission();
    prizeIcon.SetPicture(PrizePicture(mission));
    prizeText.SetText(PrizeText(mission, currentGain));
    ShowChestLines(prizeLines, mission, currentGain);
    prize.SetActive(true);
    gainButton.SetInteractable(false);
    Slide(deck, false);
    Slide(claimButton, true);
}

Task Panel_LuckyBonus::TakingReward() {
    // Looked up before Claim, since MissionNumber names the next mission afterwards. The claim in
    // turn comes before the flight, so the prize is already taken if the panel closes during it.
    MissionRewardCard& card = ladder.CardOf(manager.MissionNumber());
    manager.Claim();
    Slide(claimButton, false);
    prize.SetActive(false);
    const RewardFlight flight{.picture = prizeIcon.PictureName(),
                              .from = prizeIcon.ScreenPosition(),
                              .to = card.rewardIcon,
                              .popScale = 3.4,
                              .popSeconds = 0.3,
                              .flySeconds = 1.0 / 3};
    co_await FlyRewards(*this, flight);
    card.ShowTik();
    co_await Seconds(rewardDelay);

    manager.SetupTimer();
    if (IsClosing()) co_return;
    if (manager.IsReachedLastLevel()) {
        manager.SendStateToAnalytics(LiveOpsState::Finish);
        co_return manager.ResetMission();
    }
    ladder.SetRewardsState(manager.MissionNumber());
    OfferMission();
}

/// The deck and the two main buttons take turns at the foot of the screen. A button works only once it has arrived.
Tween Panel_LuckyBonus::Slide(const Node& target, bool up) {
    target.Set("wanted", up);
    // A slide the other way may still be running on the same property.
    target.StopTweens();
    return PropertyTo(target, "raised", up ? 1 : 0, slideSeconds).SetEase(Ease::InOutSine);
}

}  // namespace nelka
