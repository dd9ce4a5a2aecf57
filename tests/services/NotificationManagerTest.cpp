/*
 * Schedules notifications through NotificationManager and reads back what StoredNotificationCenter
 * still holds for the future. Time is the simulated DeviceClock, so days pass at once. The ID of a
 * kind is kept in DeviceStore, which lets a later manager find what an earlier one scheduled.
 */
#include "engine/Time.h"
#include "platform/notifications/StoredNotificationCenter.h"
#include "services/notifications/NotificationManager.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NotificationManagerTest : public ProfileTest {
protected:
    // Takes a temporary that is gone after the call, so each call acts as one start of the app.
    static void CheckReminders(NotificationManager&& manager) {
        manager.CheckDayOneNotification();
        manager.CheckDayThreeNotification();
        manager.CheckDaySevenNotification();
    }

    static std::vector<qint64> HoursAhead() {
        std::vector<qint64> hours;
        for (const LocalNotification& notification : StoredNotificationCenter::Upcoming()) {
            // Rounded, because a moment passes between scheduling and reading: 71.99 hours count
            // as 72.
            hours.push_back(qRound(DeviceClock::Now().secsTo(notification.fireTime) / 3600.0));
        }
        return hours;
    }

    static QDateTime InHours(int hours) { return DeviceClock::Now().addSecs(hours * 3600); }
};

TEST_F(NotificationManagerTest, EachStartPushesTheReturnRemindersAndClearsDeliveredOnes) {
    CheckReminders(NotificationManager());
    // Read before the second start, which schedules a new reminder under the same key.
    const int dayThree = DeviceStore::Load("DAY_3_NOTIFICATION", 0);
    Restart();
    DeviceClock::Simulate(InHours(96));
    // After 96 hours the reminders for 24 and 72 are delivered, and the one for 168 is 72 hours
    // away.
    EXPECT_THAT(HoursAhead(), ElementsAre(72));
    EXPECT_EQ(StoredNotificationCenter().StatusOf(dayThree), NotificationCenter::Status::Delivered);

    CheckReminders(NotificationManager());
    EXPECT_THAT(HoursAhead(), ElementsAre(24, 72, 168));
    EXPECT_EQ(StoredNotificationCenter().StatusOf(dayThree), NotificationCenter::Status::Unknown);
}

TEST_F(NotificationManagerTest, ADeviceThatCannotTellAStatusGetsNoReturnReminders) {
    // Everything works as in the stored center except the status, so the missing reminders are due
    // to that answer alone.
    struct Mute : StoredNotificationCenter {
        Status StatusOf(int) const override { return Status::Unavailable; }
    };
    CheckReminders(NotificationManager(std::make_unique<Mute>()));
    EXPECT_THAT(HoursAhead(), IsEmpty());
}

TEST_F(NotificationManagerTest, AKindReplacesItselfAndNoOther) {
    NotificationManager manager;
    manager.RegisterLeaderboardStartWeeklyNotification(InHours(1));
    manager.RegisterLeaderboardStartWeeklyNotification(InHours(2));
    manager.RegisterKoiFishStartNotification(InHours(3));
    manager.RegisterNotification("title", "text", InHours(4), "GIFT");
    manager.RegisterNotification("title", "text", InHours(5), "GIFT");
    // A time in the past is not scheduled and leaves the earlier GIFT at 5 hours in place.
    manager.RegisterNotification("title", "text", InHours(-1), "GIFT");
    manager.RegisterEnergyNotification(InHours(6));
    manager.CancelEnergyNotification();
    EXPECT_THAT(HoursAhead(), ElementsAre(2, 3, 5));
}

TEST_F(NotificationManagerTest, AReminderThatArrivesDuringPlayIsNoLongerTracked) {
    NotificationManager manager;
    manager.RegisterEnergyNotification(InHours(-1));
    manager.RegisterTavoPassStartNotification(InHours(-1));
    EXPECT_EQ(DeviceStore::Load("ENERGY_NOTIFICATION", 0), 1);
    // One frame is enough to notice the delivery. The energy key then holds -1, while the pass
    // keeps its ID.
    loop.Step();
    EXPECT_EQ(DeviceStore::Load("ENERGY_NOTIFICATION", 0), -1);
    EXPECT_EQ(DeviceStore::Load("TAVO-PASS-START-NOTIFICATION", 0), 2);
}

}  // namespace
}  // namespace nelka
