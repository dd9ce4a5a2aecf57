/*
 * Schedules local notifications through a NotificationCenter and keeps the id of the latest one of
 * each kind in DeviceStore, under a key of that kind. Nearly everything passes through Replace,
 * which cancels what is still scheduled under the key, sends the new notification and stores its
 * id. The return reminders go through RearmReminder first, which looks at the state of the
 * previous one. When a notification arrives, OnReceived clears the id of the reminder that it
 * belongs to.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

using Status = NotificationCenter::Status;

// Stands for "no notification" wherever an id is stored, and is also what StoredId yields for a
// key that was never saved.
constexpr int untracked = -1;
const QString channelId = "channel_id";

// These strings are storage keys as well as names: after a change, ids already stored on a device
// are no longer found, and their notifications can't be cancelled or replaced.
const QString energyKey = "ENERGY_NOTIFICATION";
const QString dayOneKey = "DAY_1_NOTIFICATION";
const QString dayThreeKey = "DAY_3_NOTIFICATION";
const QString daySevenKey = "DAY_7_NOTIFICATION";
// Copies the four strings above, so it must stay below them: constants of one file are initialised
// in the order of their definition.
const std::array reminderKeys{energyKey, dayOneKey, dayThreeKey, daySevenKey};

const QString stillTimeTitle = "هنوز فرصت هست 🥳";
const QString leaderboardStartText =
    "زود کاشی‌های طلایی رو جمع کن که از رقابت عقب نیفتی";

int StoredId(const QString& idKey) {
    return DeviceStore::Load(idKey, untracked);
}

// Keeps the kinds that features name themselves apart from the fixed keys: "GIFT" is stored under
// "GIFT-NOTIFICATION-ID". Registering and cancelling must both go through here to meet at the same
// key.
QString IdKeyOf(const QString& kind) {
    return kind + "-NOTIFICATION-ID";
}

}  // namespace

NotificationManager::NotificationManager() : NotificationManager(std::make_unique<StoredNotificationCenter>()) {}

NotificationManager::NotificationManager(std::unique_ptr<NotificationCenter> service) : center(std::move(service)) {
    if (!DeviceStore::KeyExists(dayOneKey)) DeviceStore::Save(dayOneKey, untracked);
    // From here on only `center` may be used, because `service` is empty after the move. The
    // channel's id is the one that Replace puts into each notification.
    center->RegisterChannel({.id = channelId,
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .groupId = "Main",
                             .groupName = "Main notifications",
                             .highImportance = true});
    center->received.Add(*this, &NotificationManager::OnReceived);
}

// Defaulted here and not in the header, where NotificationCenter is only declared: unique_ptr
// needs the complete type to delete it.
NotificationManager::~NotificationManager() = default;

void NotificationManager::CheckDayOneNotification() {
    RearmReminder(dayOneKey, 1, "نلکا دلتنگت شده 😘", "بیا هم جایزه بگیر و هم بازی کن 📱");
}

void NotificationManager::CheckDayThreeNotification() {
    RearmReminder(
        dayThreeKey, 3, "جاتو گرفتن 😥",
        "رتبه‌ات توی رده‌بندی در خطره، بیا همه رو به چالش بکش 🔝");
}

void NotificationManager::CheckDaySevenNotification() {
    RearmReminder(daySevenKey, 7, "نلکا جان؟ 🥲",
                  "خونه خاک خورد، شماره‌ی بازیکن رو داری بگیم یه سر بهمون "
                  "بزنه؟ "
                  "📢📞");
}

// Resets the stored ids only. Nothing is cancelled at the center, so a notification scheduled
// earlier can't be found through these keys afterwards.
void NotificationManager::ForgetReminders() {
    for (const QString& idKey : reminderKeys) DeviceStore::Save(idKey, untracked);
}

void NotificationManager::RegisterEnergyNotification(const QDateTime& notificationDate) {
    Replace(energyKey, notificationDate, "قلبت پُر شد ❤️💯", "بازی کن، الماس بگیر و اتاق دکور کن 🏠");
}

void NotificationManager::CancelEnergyNotification() {
    CancelScheduled(energyKey);
}

// Takes no date from the caller: it is six days after the call, so calling again moves a reminder
// that is still scheduled.
void NotificationManager::RegisterWinStreakLastDayNotification() {
    Replace("WIN_STREAK_LAST_DAY_NOTIFICATION", DeviceClock::UtcNow().addDays(6), stillTimeTitle,
            "تا فرصتت تموم نشده بیا و بازی رو بدون باخت پیش ببر که برنده 🎁 شی!");
}

void NotificationManager::RegisterKoiFishStartNotification(const QDateTime& notificationTime) {
    Replace("KOI_FISH_START_NOTIFICATION", notificationTime, "رقابت ماهی قرمز شروع شد 🏁",
            "بزن اینجا تا زودتر از بقیه مسابقه رو شروع کنی و جایزه بگیری.");
}

void NotificationManager::RegisterTavoPassStartNotification(const QDateTime& notificationTime) {
    Replace("TAVO-PASS-START-NOTIFICATION", notificationTime, "مسیر طلایی 🛣️💛 شروع شد",
            "یه سر بیا تو و جوایز رو دریافت کن 🎁");
}

void NotificationManager::RegisterTavoPassLast2HourNotification(const QDateTime& notificationTime) {
    Replace("TAVO-PASS-LAST-2-HOUR-NOTIFICATION", notificationTime, stillTimeTitle,
            "۲ ساعت وقت داری تا قبل از این که جوایز مسیر طلایی تموم بشه "
            "🛣️💛");
}

void NotificationManager::RegistereEventsOffersNotification(const QDateTime& notificationTime, const QString& title,
                                                            const QString& text) {
    Replace("EVENTS-OFFERS-START-NOTIFICATION-NAME", notificationTime, title, text);
}

void NotificationManager::RegisterEventsOffersLast2HourNotification(const QDateTime& notificationTime,
                                                                    const QString& title, const QString& text) {
    Replace("EVENTS-OFFERS-LAST-2-HOUR-NOTIFICATION-NAME", notificationTime, title, text);
}

// Weekly and monthly share their text but not their key, so both can be scheduled side by side.
void NotificationManager::RegisterLeaderboardStartWeeklyNotification(const QDateTime& notificationTime) {
    Replace("LEADERBOARD-START-WEEKLY-NOTIFICATION", notificationTime, "رقابت هفتگی شروع شد", leaderboardStartText);
}

void NotificationManager::RegisterLeaderboardStartMonthlyNotification(const QDateTime& notificationTime) {
    Replace("LEADERBOARD-START-MONTHLY-NOTIFICATION", notificationTime, "رقابت ماهانه شروع شد", leaderboardStartText);
}

void NotificationManager::RegisterLeaderboardEndWeeklyNotification(const QDateTime& notificationTime) {
    Replace("LEADERBOARD-End-WEEKLY-NOTIFICATION", notificationTime, "رقابت هفتگی تموم میشه‌ها",
            "۲ روز دیگه رقابت هفتگی تموم میشه ");
}

void NotificationManager::RegisterLeaderboardEndMonthlyNotification(const QDateTime& notificationTime) {
    Replace("LEADERBOARD-End-Monthly-NOTIFICATION", notificationTime,
            "رقابت ماهانه تموم میشه‌ها", "۴ روز دیگه رقابت ماهانه تموم میشه ");
}

void NotificationManager::RegisterNotification(const QString& title, const QString& text,
                                               const QDateTime& notificationTime, const QString& key) {
    // For a past time even Replace is skipped, so a notification scheduled earlier under this key
    // stays as it was.
    if (notificationTime >= DeviceClock::Now()) Replace(IdKeyOf(key), notificationTime, title, text);
}

void NotificationManager::CancelNotification(const QString& key) {
    CancelScheduled(IdKeyOf(key));
}

// Moves a return reminder to `days` from now. With days = 3, a start on Monday sets it for
// Thursday, and a start on Tuesday cancels that one and sets Friday.
void NotificationManager::RearmReminder(const QString& idKey, int days, const QString& title, const QString& text) {
    const Status status = center->StatusOf(StoredId(idKey));
    // Leaves before anything is sent or stored, so the id kept so far survives.
    if (status == Status::Unavailable) return;
    // Replace cancels only what is still scheduled, so a reminder that was already delivered has
    // to be cancelled here.
    if (status == Status::Delivered) center->Cancel(StoredId(idKey));
    Replace(idKey, DeviceClock::Now().addDays(days), title, text);
}

// Cancelling must come first, since it reads the old id from the same key that Save then
// overwrites.
void NotificationManager::Replace(const QString& idKey, const QDateTime& time, const QString& title,
                                  const QString& text) {
    CancelScheduled(idKey);
    DeviceStore::Save(idKey, center->Send({title, text, time, channelId, "small", "large"}));
}

// Does nothing unless the stored id is still scheduled, so it can be called for a kind that was
// never registered. The id stays in the store after cancelling, and a second call is stopped by
// the status check.
void NotificationManager::CancelScheduled(const QString& idKey) {
    if (const int id = StoredId(idKey); center->StatusOf(id) == Status::Scheduled) center->Cancel(id);
}

void NotificationManager::OnReceived(int id, const LocalNotification& notification) {
    // Searches the keys by the id stored under each: StoredId is the projection, so the result
    // points to the key and not to the id. Only the hearts-full and return reminders are looked
    // up; other kinds keep their id and are just logged.
    const auto idKey = std::ranges::find(reminderKeys, id, StoredId);
    if (idKey != reminderKeys.end()) DeviceStore::Save(*idKey, untracked);
    Log::Info(QString("Notification %1 received on %2: %3: %4")
                  .arg(QString::number(id), notification.channel, notification.title, notification.text));
}

}  // namespace nelka
