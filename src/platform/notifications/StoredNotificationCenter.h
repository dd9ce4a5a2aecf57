#pragma once

#include <map>

#include "platform/notifications/NotificationCenter.h"

namespace nelka {

/// The desktop's notification service: a schedule among the profile's preferences, which outlasts the run. A time in
/// the past is delivered with the next frame.
class StoredNotificationCenter : public NotificationCenter, public Owner {
public:
    /// What came due while the game was closed counts as delivered, and is not announced.
    StoredNotificationCenter();

    /// A desktop has no settings page on which to show a channel.
    void RegisterChannel(const NotificationChannel&) override {}
    int Send(const LocalNotification& notification) override;
    Status StatusOf(int id) const override;
    void Cancel(int id) override;

    /// What the open profile has scheduled for the future, earliest first.
    static std::vector<LocalNotification> Upcoming();

    struct Schedule {
        int lastId = 0;
        std::map<int, LocalNotification> scheduled;
        std::vector<int> delivered;  ///< the shade, oldest first
    };

private:
    void DeliverDue();
    void Store() const;

    Schedule schedule;
};

}  // namespace nelka
