/*
 * Asks the player to confirm leaving an open level, or leads through a lost one in two steps: the
 * offer to continue, then the warning of what giving up costs. SetupQuit or SetupLost picks the
 * route, and isLost and currentState then decide what a close press means. Paying and giving up
 * both go through LostLevel. Close is overridden to act as the close button, so the code here
 * calls Popup::Close when the popup must really go.
 */
#include "play/lose/Popup_QuitGame.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/settings/Support.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyCounter.h"
#include "events/challenge/ChallengeManager.h"
#include "events/daily_puzzle/Popup_RetryDailyPuzzle.h"
#include "events/season_pass/TavoPassManager.h"
#include "play/bubble/BubbleManager.h"
#include "play/flow/IsEnoughCoin.h"
#include "play/flow/LevelLoss.h"
#include "play/level/LevelInfo.h"
#include "play/lose/LostLevel.h"
#include "play/scene/GameManager.h"
#include "play/scene/LevelLaunch.h"
#include "play/start/PopUp_BubbleStartLevel.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

using enum PopupQuitState;

bool IsLevelOpen() {
    return GameManager::Instance() && GameManager::Instance()->currentLevelState == Level::INLEVEL;
}

}  // namespace

Popup_QuitGame::Popup_QuitGame() {
    Child<CurrencyCounter>("coinSection", CurrencyType::COIN);
    Child<Button>("closeButton").OnClick(*this, &Popup_QuitGame::OnClosePressed);
    Child<Button>("payButton").OnClick(*this, &Popup_QuitGame::ContinueWithGold);
    Child<Button>("giveUpButton").OnClick(*this, [this] {
        AudioManager::PlaySound_Tap();
        // Once the level has left INLEVEL, a press here makes the tap sound and gives nothing up.
        if (IsLevelOpen()) OpenPopupStartLevel();
    });
    Child<Button>("supportButton").OnClick(*this, Support::OpenMail);
    holdToSee.On("pressedChanged", *this, [this] { FollowHoldToSee(); });
    if (!RunningPuzzleDate()) {
        mainPanel.Set("difficulty", int(LevelInfo::DifficultyOf(SaveAndLoadData::LevelIndex())));
    }
}

void Popup_QuitGame::SetupQuit() {
    SetupWarningSection();
    Show(WarningSection);
}

Task Popup_QuitGame::SetupLost(bool isTimeOver) {
    // Set before the first wait, as Update closes a popup without it as soon as the level is not
    // open.
    isLost = true;
    node.Set("isLost", true);
    node.Set("givesTime", isTimeOver);
    // During the banner currentState is still WarningSection, so a call of Close would give the
    // level up.
    closeWithBackButton = false;
    Child<Label>("loseMessageText").SetText(isTimeOver ? "دیگه زمان نداری!" : "دیگه جا نداری!");
    Self<Animator>().OnCue(*this, AudioManager::Play);
    co_await Self<Animator>().Play("Banner");

    closeWithBackButton = true;
    SetupRewardSection();
    SetupWarningSection();
    PlaceTavoPassSection(Child<Node>("tavoPassSlot"));
    Show(RewardSection);
    PlayOpenAnimation(*this, OverlayAnimationData::Of(node).open);
}

/// Tiles that were still in the air can decide the level behind the question whether to leave it.
void Popup_QuitGame::Update() {
    if (!isLost && !IsClosing() && !IsLevelOpen()) Popup::Close();
}

void Popup_QuitGame::Show(PopupQuitState section) {
    currentState = section;
    mainPanel.SetActive(true);
    node.Set("isWarning", section == WarningSection);
    AudioManager::Play(section == WarningSection ? "LOSE-WARNING-POPUP" : "LOSE-REWARD-POPUP");
}

void Popup_QuitGame::SetupRewardSection() {
    offer = LostLevel::CurrentOffer();
    Child<Label>("payButtonCoinCount").SetNumber(offer.price);
    node.Set("kiteCount", offer.kiteCount);
    node.Set("springCount", offer.springCount);
}

void Popup_QuitGame::SetupWarningSection() {
    const GameManager& game = *GameManager::Instance();
    // While the hearts are infinite, giving up takes none: the warning must not say that it does.
    node.Set("heartsAreInfinite", ServiceLocator::Find<EnergyManager>().GetState() == EnergyState::Infinite);
    // The puzzle has none of the stakes below, so their values are not set for it.
    if (game.isDailyPuzzle) return;
    node.Set("bubbleStage", ServiceLocator::Find<BubbleManager>().Stage());
    node.Set("goldNumber", game.goldNumber);
    node.Set("hasChallengeStreak", ServiceLocator::Find<ChallengeManager>().IsStreakAtStake());
}

void Popup_QuitGame::OnClosePressed() {
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    // An open level simply goes on. A lost one turns from the offer to the warning at the first
    // press and is given up at the second.
    if (!isLost) return Popup::Close();
    if (currentState == WarningSection) return OpenPopupStartLevel();
    Show(WarningSection);
    LevelLoss::ReportOnLosePro(OnLosePro::Show);
}

void Popup_QuitGame::ContinueWithGold() {
    AudioManager::PlaySound_Tap();
    // The offer is the one that SetupRewardSection showed, so the price charged is the price on
    // the button.
    if (!IsEnoughCoin(offer.price, this)) return;
    LostLevel::ContinueWithGold(offer);
    Popup::Close();
}

void Popup_QuitGame::OpenPopupStartLevel() {
    LostLevel::DoLoseEnergy();
    Popup::Close();
    if (const auto date = RunningPuzzleDate()) return OpenOverlayOnTop<Popup_RetryDailyPuzzle>().Setup(*date);
    OpenOverlayOnTop<PopUp_BubbleStartLevel>().SetUp(false, true);
}

void Popup_QuitGame::FollowHoldToSee() {
    constexpr double fadePerSecond = 3;
    const double target = holdToSee.Get("pressed").toBool() ? 0 : 1;
    // A tween still running would pull against the new one. The new time follows the distance
    // left: from full to clear takes 1/3 s, and from 0.4 back to full takes 0.2 s.
    mainPanel.StopTweens();
    FadeTo(mainPanel, target, std::abs(target - mainPanel.Opacity()) / fadePerSecond).SetEase(Ease::Linear);
}

}  // namespace nelka
