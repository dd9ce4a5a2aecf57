#pragma once

#include <QDateTime>

#include "engine/Event.h"

namespace nelka {

/// A reminder that the phone shows at its time, whether or not the game is running.
struct LocalNotification {
    QString title;
    QString text;
    QDateTime fireTime;
    QString channel;
    QString smallIcon;
    QString largeIcon;
};

/// What the player can switch on and off in the system's settings.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    QString groupId;
    QString groupName;
    bool highImportance = false;
};

/// The operating system's service for local notifications.
class NotificationCenter {
public:
    enum class Status {
        Unknown,  ///< there is no notification of that id
        Scheduled,
        Delivered,
        Unavailable,  ///< this device cannot tell
    };

    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Returns the notification's id, which is above 0.
    virtual int Send(const LocalNotification& notification) = 0;
    virtual Status StatusOf(int id) const = 0;
    /// Also clears a delivered one from the shade.
    virtual void Cancel(int id) = 0;

    /// A notification has come due while the game runs.
    Event<int, const LocalNotification&> received;
};

}  // namespace nelka
