/*
 * Keeps the schedule in memory and writes it whole to the preferences after each change. An entry
 * moves from scheduled to delivered in the first frame that finds its time reached, and received
 * is raised for it.
 */
#include "platform/notifications/StoredNotificationCenter.h"

#include "engine/Loop.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

NELKA_RECORD(LocalNotification, title, text, fireTime, channel)
NELKA_RECORD(StoredNotificationCenter::Schedule, lastId, scheduled, delivered)

namespace {

const QString scheduleKey = "NOTIFICATION-SCHEDULE";
/// A phone's shade also holds only so many.
constexpr size_t shadeSize = 50;

StoredNotificationCenter::Schedule LoadSchedule() {
    return Preferences::Load(scheduleKey, StoredNotificationCenter::Schedule());
}

}  // namespace

// This first delivery runs before anyone can have subscribed to received, which is why it stays
// silent.
StoredNotificationCenter::StoredNotificationCenter() : schedule(LoadSchedule()) {
    DeliverDue();
    Loop::Current().frameBegan.Add(*this, &StoredNotificationCenter::DeliverDue);
}

int StoredNotificationCenter::Send(const LocalNotification& notification) {
    // In UTC, the look at the schedule that every frame takes needs no time zone.
    LocalNotification& entry = schedule.scheduled[++schedule.lastId] = notification;
    // Without a valid time the notification is due at once, and the next look at the schedule
    // delivers it.
    entry.fireTime = notification.fireTime.isValid() ? notification.fireTime.toUTC() : DeviceClock::UtcNow();
    Store();
    return schedule.lastId;
}

NotificationCenter::Status StoredNotificationCenter::StatusOf(int id) const {
    if (schedule.scheduled.contains(id)) return Status::Scheduled;
    return std::ranges::count(schedule.delivered, id) > 0 ? Status::Delivered : Status::Unknown;
}

void StoredNotificationCenter::Cancel(int id) {
    schedule.scheduled.erase(id);
    std::erase(schedule.delivered, id);
    Store();
}

void StoredNotificationCenter::DeliverDue() {
    const auto isDue = [now = DeviceClock::UtcNow()](const auto& entry) { return entry.second.fireTime <= now; };
    // The search starts afresh after each delivery, because a handler of received may call Send or
    // Cancel and change the map. It goes by id, not by time: if 3 was due at 10:00 and 5 at 09:00,
    // a late look delivers 3 first.
    while (true) {
        const auto found = std::ranges::find_if(schedule.scheduled, isDue);
        if (found == schedule.scheduled.end()) return;
        const auto due = schedule.scheduled.extract(found);
        schedule.delivered.push_back(due.key());
        // The 51st delivery drops the oldest id, whose status is Unknown from then on.
        if (schedule.delivered.size() > shadeSize) schedule.delivered.erase(schedule.delivered.begin());
        // Stored before the news goes out, so a handler already finds the id Delivered, and a
        // restart does not deliver it again.
        Store();
        received.Raise(due.key(), due.mapped());
    }
}

void StoredNotificationCenter::Store() const {
    Preferences::Save(scheduleKey, schedule);
}

// Reads the preferences, not an instance, so it works without a notification center.
std::vector<LocalNotification> StoredNotificationCenter::Upcoming() {
    std::vector<LocalNotification> upcoming;
    for (const auto& [id, notification] : LoadSchedule().scheduled) {
        if (notification.fireTime > DeviceClock::UtcNow()) upcoming.push_back(notification);
    }
    std::stable_sort(upcoming.begin(), upcoming.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return upcoming;
}

}  // namespace nelka
