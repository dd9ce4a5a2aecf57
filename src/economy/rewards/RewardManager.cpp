/*
 * Hands each reward of a list to the service that keeps it, chosen by the grant in the type's
 * table row. Coins go straight to the wallet; everything else passes through GrantItem and, for a
 * free pack, on to ReportItem. No state is kept between calls.
 */
#include "economy/rewards/RewardManager.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/rewards/RewardReport.h"
#include "economy/rewards/RewardTypes.h"
#include "economy/wallet/CurrencyManager.h"
#include "play/powerups/PowerupManager.h"

namespace nelka {
namespace {

void GrantCoins(int amount, const QString& channel, bool isFreePack) {
    // Only a free pack names its channel to the wallet; a paid one uses the overload without it.
    CurrencyManager& wallet = ServiceLocator::Find<CurrencyManager>();
    isFreePack ? wallet.UpdateCurrency(CurrencyType::COIN, amount, channel)
               : wallet.UpdateCurrency(CurrencyType::COIN, amount);
}

PowerupManager& Inventory() {
    return ServiceLocator::Find<PowerupManager>();
}

void GrantItem(const BundleReward& reward) {
    const RewardKind& kind = KindOf(reward.type);
    switch (kind.grant) {
        // These two are listed so that the switch covers every Grant. AddRewards filters both out
        // before it calls GrantItem.
        case Grant::Nothing:
        case Grant::Coins: return;
        case Grant::InfiniteHearts: return ServiceLocator::Find<EnergyManager>().SetInifinite(reward.amount);
        case Grant::DoubleRewards:
            return ServiceLocator::Find<MultiplyingRewardManager>().SetUpNewStreakEvent(reward.amount);
        case Grant::Powerup: return Inventory().AddPowerup(kind.powerup, reward.amount);
        case Grant::LimitedPowerup: return Inventory().SetLimitedPowerUp(kind.powerup, reward.amount);
        case Grant::Booster: return Inventory().AddPreBooster(kind.booster, reward.amount);
    }
}

}  // namespace

// A free {Coin 100, Undo 2} adds 100 coins under the channel, then two Undo, and sends one item
// report. The same list as a paid pack grants as much but names no channel and reports nothing.
// Entries are not merged: two Coin rewards make two wallet updates.
void RewardManager::AddRewards(const RewardList& bundleReward, const QString& ResourceString, bool isFreePack) {
    for (const BundleReward& reward : bundleReward) {
        const Grant grant = KindOf(reward.type).grant;
        if (grant == Grant::Coins) {
            // Coins skip ReportItem; their channel travels with the wallet update instead.
            GrantCoins(reward.amount, ResourceString, isFreePack);
        } else if (grant != Grant::Nothing) {
            GrantItem(reward);
            if (isFreePack) ReportItem(true, reward, ResourceString);
        }
    }
}

}  // namespace nelka
