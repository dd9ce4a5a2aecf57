#include "economy/rewards/RewardManager.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/wallet/CurrencyManager.h"
#include "play/powerups/PowerupManager.h"
#include "services/analytics/BIManager.h"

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
    inventory.AddCount(PowerupOf(type), amount);
}

void ReportItem(const BundleReward& reward, const QString& channel) {
    static const std::map<BundleRewardType, ResourceType> resources{
        {Shuffle, ResourceType::Shuffle},
        {Stash, ResourceType::Stash},
        {Undo, ResourceType::Undo},
        {Magnet, ResourceType::Magnet},
        {LTShuffle, ResourceType::ShuffleLT},
        {LTStash, ResourceType::StashLT},
        {LTUndo, ResourceType::UndoLT},
        {LTMagnet, ResourceType::MagnetLT},
        {Kite, ResourceType::Kite},
        {Spring, ResourceType::Spring},
        {ExtraSlot, ResourceType::ExtraSlot},
        {Multiple, ResourceType::Multiple},
        {InfiniteEnergy, ResourceType::InfiniteEnergy},
    };
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsResource(true, resources.at(reward.type), reward.amount, channel);
    analytics.FirebaseResource(true, resources.at(reward.type), reward.amount, channel);
}

}  // namespace

void RewardManager::AddRewards(const RewardList& bundleReward, const QString& ResourceString, bool isFreePack) {
    for (const BundleReward& reward : bundleReward) {
        if (reward.type == Coin) {
            GrantCoins(reward.amount, ResourceString, isFreePack);
        } else if (IsKnownReward(reward.type)) {
            GrantItem(reward);
            if (isFreePack) ReportItem(reward, ResourceString);
        }
    }
}

}  // namespace nelka
