/*
 * Plays the reward flights one after another and credits each kind through PendingRewards. Begin
 * blocks the screen and swiping at once, then PayOut waits for the overlays to finish before it
 * adds its touch lock. Unlock releases all three at the end.
 */
#include "home/cascade/RewardCascade.h"

#include "core/EventBroker.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "events/golden_track/GoldenTrackProgress.h"
#include "home/cascade/PendingRewards.h"
#include "home/cascade/RewardFlights.h"

namespace nelka {
namespace {

const QString blockerName = "level_reward";
constexpr double pauseAfterCurtain = 0.25;

}  // namespace

void RewardCascade::Begin() {
    // The active block doubles as the running flag, so a second call cannot start a parallel
    // payout.
    if (UiBlock.IsActiveSelf()) return;
    UiBlock.SetActive(true);
    EventBroker::CallOnAddToSwipeBlockers(blockerName);
    PayOut();
}

Task RewardCascade::PayOut() {
    co_await Until([] { return ClientCoordinator::Instance()->IsIdle(); });
    co_await Seconds(pauseAfterCurtain);
    // Not sooner: the curtain, like any overlay, gives back a lock after it has closed.
    EventBroker::CallOnChangeTouch(1);

    // The flight reads the amount first, because paying empties the counters. With 40 coins
    // parked, 40 fly and are then credited.
    co_await flights.DisplayCoin(PendingRewards::LevelCoins());
    PendingRewards::PayLevelCoins();
    co_await flights.DisplayDCurrency();
    PendingRewards::PayDiamonds();
    co_await flights.DisplayCoin(GameInitializer::Instance().earnedWinStreakCoins.Get());
    PendingRewards::PayWinStreakCoins();
    co_await flights.DesplayLevelChestRewards();
    co_await flights.DesplayJourneyChestReward();
    co_await flights.DisplayGoldenTile();
    co_await AddToGoldenTrack(GameInitializer::Instance().earnedGoldenTiles.Get());
    Unlock();
}

void RewardCascade::Unlock() {
    // Returning here on a repeated call keeps the touch count balanced, one -1 for the one +1.
    if (!UiBlock.IsActiveSelf()) return;
    UiBlock.SetActive(false);
    EventBroker::CallOnChangeTouch(-1);
    EventBroker::CallOnRemoveFromSwipeBlockers(blockerName);
}

}  // namespace nelka
