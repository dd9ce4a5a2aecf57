#include "drive/Belongings.h"

#include "core/ServiceLocator.h"
#include "economy/double_reward/MultiplyingRewardManager.h"
#include "economy/energy/EnergyManager.h"
#include "economy/rewards/BundleReward.h"
#include "economy/wallet/CurrencyManager.h"
#include "engine/Time.h"
#include "play/powerups/PowerupManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka::drive {
namespace {

using enum BundleRewardType;

int MinutesUntil(const QDateTime& end) {
    return 5 * std::max(0, int(std::ceil(double(DeviceClock::Now().secsTo(end)) / 300)));
}

}  // namespace

std::map<QString, int> Belongings() {
    const auto& wallet = ServiceLocator::Find<CurrencyManager>();
    const auto& energy = ServiceLocator::Find<EnergyManager>();
    const auto& items = ServiceLocator::Find<PowerupManager>();
    std::map<QString, int> owned = {
        {"Level", SaveAndLoadData::LevelIndex()},
        {"Coin", wallet.GetCurrency(CurrencyType::COIN)},
        {"Diamond", wallet.GetCurrency(CurrencyType::DCURRENCY)},
        {"Heart", energy.GetEnergyAmount()},
        {"InfiniteEnergy", energy.GetState() == EnergyState::Infinite ? MinutesUntil(energy.GetFinishTime()) : 0},
        {"Multiple", MinutesUntil(ServiceLocator::Find<MultiplyingRewardManager>().GetFinishDate())}};
    for (const auto type : {Shuffle, Stash, Undo, Magnet}) owned[EnumName(type)] = items.GetCount(PowerupOf(type));
    for (const auto type : {Kite, Spring, ExtraSlot})
        owned[EnumName(type)] = items.GetPreboosterAmount(BoosterOf(type));
    for (const auto type : {LTShuffle, LTStash, LTUndo, LTMagnet})
        owned[EnumName(type)] = MinutesUntil(items.GetLimitedEnd(PowerupOf(type)));
    return owned;
}

}  // namespace nelka::drive
