/*
 * Schedules the month's reminders and fetches the banner once, on construction, and otherwise
 * answers which days are won or open. Wins are stored under a text made from the date. GetDayState
 * combines that stored win with the device's date, and GetLastPlayableDay builds on it, so both
 * agree on what is won or still ahead.
 */
#include "events/daily_puzzle/DailyPazzleManager.h"

#include "core/ServiceLocator.h"
#include "core/switches/ServiceManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

void Remind(const QString& key, QDate date, const QString& title, const QString& text) {
    ServiceLocator::Find<NotificationManager>().RegisterNotification(title, text, QDateTime(date, QTime(9, 0)), key);
}

void RegisterMonthReminders(QDate today) {
    const int day = GetPersianDay(today);
    const PersianMonth month = PersianMonth::Of(today);
    const PersianMonth next = month.Next();
    const QDate lastDays = day < month.Days() - 2 ? month.Day(month.Days() - 2) : next.Day(next.Days() - 1);

    Remind("DAILY-PUZZLE-FIRST", next.Day(1), "ماه جدید و پازلهای جدید 🀄",
           "تا چشم بهم بزنی ماه تموم میشه پس سریع باغچه رو پرورش بده 🌹");
    // On the 15th itself this already moves on to the next month's 15th.
    Remind("DAILY-PUZZLE-15TH", (day < 15 ? month : next).Day(15), "🌔 وسط ماه شد 🌖",
           "هر پازل روزانه‌ای که انجام بدی باغچه‌ات بزرگتر میشه 🪴");
    Remind("DAILY-PUZZLE-LAST-TWO-DAYS", lastDays, "هنوز فرصت جبران هست 🏃",
           "با دیدن تبلیغ میتونی پازلهای قدیمی رو حل کنی و جایزه بگیری 🎆");
}

}  // namespace

DailyPazzleManager::DailyPazzleManager() {
    // Both steps share one handler: if registering a reminder throws, the banner is not fetched,
    // but the service is still constructed.
    try {
        RegisterMonthReminders(DeviceClock::Now().date());
        banner.FetchFromSwitch(ServiceManager::DPBannerUrl);
    } catch (const std::exception&) {
        Log::Error("Managed:DateTime Error");
    }
}

QString DailyPazzleManager::DateKey(QDate date) {
    // 20 March 2024 gives "2024-03-20 00:00:00". Saved wins are found by this exact text, so
    // another format would lose them.
    return date.toString(Qt::ISODate) + " 00:00:00";
}

void DailyPazzleManager::SetWinStateForEachDay(QDate date) {
    DeviceStore::Save(DateKey(date), DayState::WinThisDayGame);
}

DayState DailyPazzleManager::GetWinStateForEachDay(QDate date) {
    return DeviceStore::Load(DateKey(date), DayState::None);
}

DayState DailyPazzleManager::GetDayState(int dayNumber, PersianMonth month) {
    if (dayNumber == 0) return DayState::None;
    const QDate date = month.Day(dayNumber);
    const QDate today = DeviceClock::Now().date();
    // Tested before the stored win, so a day won before the device's clock was set back shows as
    // AfterToday.
    if (date > today) return DayState::AfterToday;
    if (GetWinStateForEachDay(date) == DayState::WinThisDayGame) return DayState::WinThisDayGame;
    return date == today ? DayState::Today : DayState::BeforeToday;
}

int DailyPazzleManager::GetLastPlayableDay(PersianMonth month) {
    // Walks back from the month's end. With today the 10th, and the 10th and 9th won, it returns
    // 8.
    for (int day = month.Days(); day > 0; --day) {
        const DayState state = GetDayState(day, month);
        if (state == DayState::Today || state == DayState::BeforeToday) return day;
    }
    return 0;
}

}  // namespace nelka
