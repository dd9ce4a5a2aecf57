/*
 * Splits an event's prize between what is granted at once and what is parked until the home screen
 * can show it. GiverRewards does the splitting, and FlyEventRewardsHome later pays the parked
 * coins and starts the flight of the rest.
 */
#include "events/common/EventRewards.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/RewardReport.h"
#include "economy/wallet/CurrencyManager.h"
#include "home/menu/MenuPort.h"

namespace nelka {
namespace {

void GrantNow(const BundleReward& reward, const QString& channel) {
    ServiceLocator::Find<RewardManager>().AddRewards({reward}, channel);
    const Powerups powerup = PowerupOf(reward.type);
    // Only power-ups are noted for the flight; any other reward is done once it has been added.
    if (powerup == Powerups::None) return;
    GameInitializer::Instance().levelChestBundlesWon.CreatePowerupPack(reward.amount, powerup,
                                                                       IsTimedReward(reward.type));
}

}  // namespace

void GiverRewards(const RewardList& rewards, const QString& channel, StoredCounter& coins) {
    for (const BundleReward& reward : rewards) {
        if (reward.type == BundleRewardType::Coin) {
            coins.Add(reward.amount);
        } else if (reward.type == BundleRewardType::InfiniteEnergy) {
            GameInitializer::Instance().pendingInfiniteMinutes.Add(reward.amount);
            ReportItem(true, reward, channel);
        } else if (CanHandOver(reward)) {
            GrantNow(reward, channel);
        }
    }
}

void FlyEventRewardsHome(const QString& channel, StoredCounter& coins) {
    MenuPort* const menu = MenuPort::Find();
    // Without a home screen the coins simply stay in their counter.
    if (!menu) return;
    // `coins` is captured by reference and must outlive the animation. The sum paid is the one
    // taken at landing, which can differ from the one shown at the start.
    menu->DisplayCoinAnimation(0.5, 0.2, 5, coins.Get(), [menu, channel, &coins] {
        if (const int amount = coins.Take(); amount > 0) {
            ServiceLocator::Find<CurrencyManager>().UpdateCurrency(CurrencyType::COIN, amount, channel);
        }
        menu->DisplayLevelChestRewardAnimation({});
    });
}

bool CanHandOver(const BundleReward& reward) {
    return reward.amount > 0 && IsKnownReward(reward.type) && BoosterOf(reward.type) == PreBoosterType::None;
}

}  // namespace nelka
