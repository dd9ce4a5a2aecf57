/*
 * Decides whether a day can be played at once, needs an ad or is closed, and records the days that
 * an ad opened. Both methods use the list whose key was fixed on construction, while today's date
 * is read afresh at each check.
 */
#include "events/daily_puzzle/OpenedDays.h"

#include "engine/Time.h"
#include "events/daily_puzzle/DailyPazzleManager.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

OpenedDays::OpenedDays() : AdShownDatesKey(DailyPazzleManager::DateKey(DeviceClock::Now().date()) + "adWatch") {}

PlayOrAd OpenedDays::PlayButtonState(QDate day) const {
    const QDate today = DeviceClock::Now().date();
    if (day > today) return PlayOrAd::None;
    const bool isOpened = DeviceStore::Load(AdShownDatesKey, QStringList()).contains(DailyPazzleManager::DateKey(day));
    return day == today || isOpened ? PlayOrAd::Play : PlayOrAd::Ad;
}

void OpenedDays::Open(QDate day) const {
    QStringList days = DeviceStore::Load(AdShownDatesKey, QStringList());
    days.append(DailyPazzleManager::DateKey(day));
    // Opening the same day twice leaves one entry.
    days.removeDuplicates();
    DeviceStore::Save(AdShownDatesKey, days);
}

}  // namespace nelka
