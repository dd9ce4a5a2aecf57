/*
 * Takes stock of the running game through its services, as one whole number for each name.
 * Belongings reads level, diamonds and hearts itself and leaves the reward kinds to Owned, which
 * gives a count or the minutes left, depending on the grant.
 */
#include "drive/Belongings.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/rewards/RewardTypes.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "play/powerups/PowerupManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka::drive {
namespace {

// 300 seconds give 5 and 301 give 10. An end that has passed gives 0, and so does an invalid date,
// for which secsTo returns 0.
int MinutesUntil(const QDateTime& end) {
    return 5 * std::max(0, int(std::ceil(double(DeviceClock::Now().secsTo(end)) / 300)));
}

int Owned(const RewardKind& kind) {
    const auto& items = ServiceLocator::Find<PowerupManager>();
    switch (kind.grant) {
        case Grant::Nothing: return 0;
        case Grant::Coins: return ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::COIN);
        case Grant::InfiniteHearts: {
            const auto& energy = ServiceLocator::Find<EnergyManager>();
            // The finish time counts only in the infinite state; in others it is ignored.
            return energy.GetState() == EnergyState::Infinite ? MinutesUntil(energy.GetFinishTime()) : 0;
        }
        case Grant::DoubleRewards:
            return MinutesUntil(ServiceLocator::Find<MultiplyingRewardManager>().GetFinishDate());
        case Grant::Powerup: return items.GetCount(kind.powerup);
        case Grant::LimitedPowerup: return MinutesUntil(items.GetLimitedEnd(kind.powerup));
        case Grant::Booster: return items.GetPreboosterAmount(kind.booster);
    }
    return 0;
}

}  // namespace

std::map<QString, int> Belongings() {
    std::map<QString, int> owned = {
        {"Level", SaveAndLoadData::LevelIndex()},
        {"Diamond", ServiceLocator::Find<CurrencyManager>().GetCurrency(CurrencyType::DCURRENCY)},
        {"Heart", ServiceLocator::Find<EnergyManager>().GetEnergyAmount()}};
    // Leaves out the first kind. A kind named like an entry above would replace it.
    for (const RewardKind& kind : RewardKinds().subspan(1)) owned[EnumName(kind.type)] = Owned(kind);
    return owned;
}

}  // namespace nelka::drive
