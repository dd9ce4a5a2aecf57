/*
 * Moves parked rewards from the hand-over counters into the wallet, the energy and the golden
 * track. Most payments go through Pay, which takes a counter's amount and credits it under a
 * channel name. RewardCascade calls the single payments between its flights, while PayAll settles
 * everything without animation.
 */
#include "home/cascade/PendingRewards.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "events/golden_track/GoldenTrackProgress.h"

namespace nelka::PendingRewards {
namespace {

GameInitializer& Game() {
    return GameInitializer::Instance();
}

void Pay(CurrencyType type, StoredCounter& counter, const QString& channel, const QString& item = {}) {
    // A negative amount is emptied but credited as 0, so a payment never lowers the balance.
    ServiceLocator::Find<CurrencyManager>().UpdateCurrency(type, std::max(counter.Take(), 0), channel, item);
}

}  // namespace

int LevelCoins() {
    // Get leaves the counters as they are, so this sum must be read before PayLevelCoins;
    // afterwards it no longer includes what was paid.
    return Game().rewardedCoinLevel.Get() + Game().rewardedCoinLevelChest.Get() +
           Game().rewardedCoinLevelDailyPuzzle.Get();
}

void PayLevelCoins() {
    Pay(CurrencyType::COIN, Game().rewardedCoinLevel, "RewardLevel");
    Pay(CurrencyType::COIN, Game().rewardedCoinLevelDailyPuzzle, "RewardLevel", "DailyPuzzle");
    Pay(CurrencyType::COIN, Game().rewardedCoinLevelChest, "RewardLevelChest");
}

void PayDiamonds() {
    Pay(CurrencyType::DCURRENCY, Game().rewardedDCurrency, "RewardLevel");
}

void PayWinStreakCoins() {
    Pay(CurrencyType::COIN, Game().earnedWinStreakCoins, "WinStreakCoin");
}

void PayInfiniteHearts() {
    const int minutes = Game().pendingInfiniteMinutes.Take();
    // Zero or fewer minutes leave the energy untouched.
    if (minutes > 0) ServiceLocator::Find<EnergyManager>().SetInifinite(minutes);
}

void PayAll() {
    PayLevelCoins();
    PayDiamonds();
    PayWinStreakCoins();
    Pay(CurrencyType::COIN, Game().earnedKoiFishCoins, "RewardKoiFish");
    Pay(CurrencyType::COIN, Game().rewardedChallenge, "Others");
    Pay(CurrencyType::COIN, Game().rewardedCoinLeaderboard, "Leaderboard");
    Pay(CurrencyType::COIN, Game().earnedTavoPassCoins, "RewardTavoPass");
    PayInfiniteHearts();
    // The tiles are read with Get, so their count is not taken here as the currencies are.
    AddToGoldenTrackAtOnce(Game().earnedGoldenTiles.Get());
}

}  // namespace nelka::PendingRewards
