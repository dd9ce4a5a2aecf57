/*
 * Plays out a win that is already booked. ShowLevel shows the plain amounts and the bars as they
 * stood before, then FillRewardChests runs as a task: chests, streak, buttons and at last the
 * doubling. A daily puzzle has no chests and goes straight to the buttons. Only the ad changes
 * what the player gets, through MultiplyCoins.
 */
#include "play/win/WinPanel.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "events/win_streak/WinStreakManager.h"
#include "play/level/LevelInfo.h"
#include "play/scene/LevelLaunch.h"
#include "play/win/ChestBar.h"
#include "play/win/ChestReveal.h"
#include "services/ads/DoubleCoinAdManager.h"

namespace nelka {
namespace {

constexpr int dailyPuzzleAdMultiplier = 2;

DoubleCoinAdManager& Ads() {
    return ServiceLocator::Find<DoubleCoinAdManager>();
}

}  // namespace

WinPanel::WinPanel()
    : levelChestBar(Child<ChestBar>("levelChestBar")),
      journeyChestBar(Child<ChestBar>("journeyChestBar")),
      winStreak(PlaceWinStreakStrip(Child<Node>("winstreakProgressSection"))) {
    homeButton.OnClick(*this, [] {
        AudioManager::PlaySound_Tap();
        GoHome();
    });
    doubleCoinADButton.OnClick(*this, [] {
        AudioManager::PlaySound_Tap();
        Ads().ShowDoubleCoinAd();
    });
    AudioManager::Play("WIN_PANEL");
    animator.Play("Enter");
}

void WinPanel::ShowLevel(const Winnings& won) {
    node.Set("subject", QString("مرحله %1").arg(won.levelIndex + 1));
    node.Set("difficulty", int(LevelInfo::DifficultyOf(won.levelIndex)));
    // These are the amounts before the period's factor; DelayForDoubling later replaces those that
    // it multiplies.
    ShowAmount("winCoinText", won.coins);
    ShowAmount("winDCurrencyText", won.gems);
    ShowAmount("goldenTileText", won.goldenTiles);
    ShowAmount("tavoPassCupCounter", won.trophies);
    if (won.levelChest) levelChestBar.ShowBefore(*won.levelChest);
    if (won.journeyChest) journeyChestBar.ShowBefore(*won.journeyChest);
    if (won.levelIndex >= WinStreakManager::unlockAtLevel) winStreak.showBefore();
    FillRewardChests(won);
}

void WinPanel::ShowDailyPuzzle(const QString& dateName, int coins) {
    node.Set("subject", dateName);
    ShowAmount("winCoinText", coins);
    ShowHomeAndNextLevelButtons();
    ShowDoubleCoinADButton(GameInitializer::Instance().rewardedCoinLevelDailyPuzzle, coins, dailyPuzzleAdMultiplier);
}

/// A cell shows itself once it has an amount.
void WinPanel::ShowAmount(const QString& cell, int amount) {
    if (amount > 0) Child<Label>(cell).SetNumber(amount);
}

// Takes its own copy of the winnings, because the reference given to ShowLevel may be gone after
// the first wait. The home button comes only after both chests, so the player can't leave in the
// middle of a reveal.
Task WinPanel::FillRewardChests(Winnings won) {
    co_await Seconds(1.5);
    if (won.levelChest) {
        co_await levelChestBar.Fill(*won.levelChest);
        if (won.levelChest->opened)
            co_await Instantiate<ChestReveal>(node.Parent()).OpenLevelChest(won.levelChestRewards);
    }
    if (won.journeyChest) {
        co_await journeyChestBar.Fill(*won.journeyChest);
        if (won.journeyChest->opened) {
            co_await Instantiate<ChestReveal>(node.Parent()).OpenJourneyChest(won.newBackgrounds, won.newTiles);
        }
    }
    if (winStreak.lightFlame()) co_await RealSeconds(1.5);
    ShowHomeAndNextLevelButtons();
    // The ad multiplies what the period has already multiplied: 100 coins with a factor of 2 are
    // passed as 200, and an ad multiplier of 3 then makes them 600.
    ShowDoubleCoinADButton(GameInitializer::Instance().rewardedCoinLevel, won.multiplier * won.coins,
                           Ads().GetRewardMultiplier());
    // Not awaited: the doubling plays while the buttons are already there.
    if (won.multiplier > 1) DelayForDoubling(won);
}

// Gems are left out, since the factor doesn't apply to them when they are booked either.
Task WinPanel::DelayForDoubling(Winnings won) {
    animator.Play("DoublingReward");
    co_await Seconds(1.5);  // when the stamp lands
    AudioManager::Play("COIN_REWARD");
    ShowAmount("winCoinText", won.multiplier * won.coins);
    ShowAmount("goldenTileText", won.multiplier * won.goldenTiles);
    ShowAmount("tavoPassCupCounter", won.multiplier * won.trophies);
}

void WinPanel::ShowHomeAndNextLevelButtons() {
    homeButton.SetActive(true);
    homeButton.SetScale(0);
    ScaleTo(homeButton, 1, 0.4).SetEase(Ease::OutBack);
}

void WinPanel::ShowDoubleCoinADButton(StoredCounter& parkedCoins, int coins, int multiplier) {
    if (!Ads().CanShowDoubleCoinAd()) return;
    Child<Label>("multiplierCoinText").SetText(QString("x%1").arg(multiplier));
    doubleCoinADButton.SetActive(true);
    animator.Play("AdButton");
    // Coins and multiplier are copied into the handler, but the counter is held by reference and
    // must live until the ad has ended. Both callers pass one that belongs to GameInitializer.
    EventBroker::OnDoubleCoinAdEnd.Add(*this,
                                       [=, this, &parkedCoins] { MultiplyCoins(parkedCoins, coins, multiplier); });
}

void WinPanel::MultiplyCoins(StoredCounter& parkedCoins, int coins, int multiplier) {
    // Unsubscribed first, so that another end of an ad can't add the coins twice.
    EventBroker::OnDoubleCoinAdEnd.Remove(*this);
    doubleCoinADButton.SetActive(false);
    // The plain amount was parked when the win was settled, so only the difference is added: 200
    // coins with a multiplier of 3 add 400. This comes before the animation, so leaving while the
    // number still counts up loses nothing.
    parkedCoins.Add((multiplier - 1) * coins);
    Tween::Value(*this, coins, multiplier * coins, 0.8, [this](double shown) { winCoinText.SetNumber(int(shown)); })
        .SetDelay(0.3)
        .OnStart([this] {
            AudioManager::Play("COIN_REWARD");
            animator.Play("CoinShower");
        });
}

}  // namespace nelka
