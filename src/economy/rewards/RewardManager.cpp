#include "economy/rewards/RewardManager.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/rewards/RewardReport.h"
#include "economy/wallet/CurrencyManager.h"
#include "play/powerups/PowerupManager.h"

namespace nelka {
namespace {

using enum BundleRewardType;

void GrantCoins(int amount, const QString& channel, bool isFreePack) {
    CurrencyManager& wallet = ServiceLocator::Find<CurrencyManager>();
    isFreePack ? wallet.UpdateCurrency(CurrencyType::COIN, amount, channel)
               : wallet.UpdateCurrency(CurrencyType::COIN, amount);
}

void GrantItem(const BundleReward& reward) {
    const auto [type, amount] = reward;
    if (type == InfiniteEnergy) return ServiceLocator::Find<EnergyManager>().SetInifinite(amount);
    if (type == Multiple) return ServiceLocator::Find<MultiplyingRewardManager>().SetUpNewStreakEvent(amount);

    PowerupManager& inventory = ServiceLocator::Find<PowerupManager>();
    if (BoosterOf(type) != PreBoosterType::None) return inventory.AddPreBooster(BoosterOf(type), amount);
    if (IsTimedReward(type)) return inventory.SetLimitedPowerUp(PowerupOf(type), amount);
    inventory.AddPowerup(PowerupOf(type), amount);
}

}  // namespace

void RewardManager::AddRewards(const RewardList& bundleReward, const QString& ResourceString, bool isFreePack) {
    for (const BundleReward& reward : bundleReward) {
        if (reward.type == Coin) {
            GrantCoins(reward.amount, ResourceString, isFreePack);
        } else if (IsKnownReward(reward.type)) {
            GrantItem(reward);
            if (isFreePack) ReportItem(true, reward, ResourceString);
        }
    }
}

}  // namespace nelka
