/*
 * Rations the win panel's ad offer with a count and a period end kept on the device.
 * CanShowDoubleCoinAd renews the period before it reads the count, and ShowDoubleCoinAd listens to
 * the event hub so that a finished ad raises it.
 */
#include "services/ads/DoubleCoinAdManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "core/time/TimeManager.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "services/ads/AdManager.h"

namespace nelka {
namespace {

// Counts the ads that paid, since only onAdFinished raises it; a cancelled ad uses up nothing.
const QString shownCountKey = "ADS-SHOW-COUNT";
const QString periodEndKey = "ADS-PERIOD-TIME";

}  // namespace

bool DoubleCoinAdManager::CanShowDoubleCoinAd() {
    if (!ServiceManager::doubleCoinAdActive()) return false;
    const std::optional<QDateTime> now = ServiceLocator::Find<TimeManager>().TryGetTime();
    if (!now) return false;
    CheckDoubleCoinAd(*now);
    return DeviceStore::Load(shownCountKey, 0) < NumberOfAdsInPeriod &&
           SaveAndLoadData::LevelIndex() > unlockLevelIndex;
}

void DoubleCoinAdManager::CheckDoubleCoinAd(const QDateTime& nowTime) {
    // With no end stored, the default is an invalid QDateTime, which sorts before any valid one,
    // so the first call starts a period.
    if (nowTime < DeviceStore::Load(periodEndKey, QDateTime())) return;
    DeviceStore::Save(shownCountKey, 0);
    DeviceStore::Save(periodEndKey, SetAdTimePeriods(nowTime));
}

QDateTime DoubleCoinAdManager::SetAdTimePeriods(const QDateTime& currentTime) {
    const QDate day = currentTime.date();
    // 10:30 gives 17:00; 17:00 itself is not below the last end and gives 01:00 of the next day.
    for (const QTime end : {QTime(9, 0), QTime(17, 0)}) {
        if (currentTime.time() < end) return {day, end};
    }
    return {day.addDays(1), QTime(1, 0)};
}

int DoubleCoinAdManager::GetRewardMultiplier() const {
    // With 20 stored, index 21 gives 2 and index 22 gives 3.
    return DeviceStore::Load(SaveAndLoadData::levelLostID, 0) + 1 == SaveAndLoadData::LevelIndex() ? 2 : 3;
}

void DoubleCoinAdManager::ShowDoubleCoinAd() {
    // A request can end without either event and leave its listeners behind; a second set would
    // count one ad twice.
    StopListening();
    EventBroker::OnDoubleCoinAdEnd.Add(*this, &DoubleCoinAdManager::onAdFinished);
    EventBroker::OnDoubleCoinAdCanceled.Add(*this, &DoubleCoinAdManager::StopListening);
    ServiceLocator::Find<AdManager>().ShowAd(AdType::DoubleCoin);
}

void DoubleCoinAdManager::onAdFinished() {
    StopListening();
    DeviceStore::Save(shownCountKey, DeviceStore::Load(shownCountKey, 0) + 1);
}

void DoubleCoinAdManager::StopListening() {
    EventBroker::OnDoubleCoinAdEnd.Remove(*this);
    EventBroker::OnDoubleCoinAdCanceled.Remove(*this);
}

}  // namespace nelka
