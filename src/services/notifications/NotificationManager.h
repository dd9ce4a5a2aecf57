#pragma once

#include <QDateTime>

#include "core/IService.h"

namespace nelka {

class NotificationCenter;
struct LocalNotification;

/// Schedules the reminders that the phone shows for the game. Each kind remembers the id of its latest notification,
/// so that scheduling it again replaces that one.
class NotificationManager : public IService {
public:
    NotificationManager();
    explicit NotificationManager(std::unique_ptr<NotificationCenter> center);
    ~NotificationManager() override;

    /// Each start pushes the return reminders to one, three and seven days from now.
    void CheckDayOneNotification();
    void CheckDayThreeNotification();
    void CheckDaySevenNotification();
    /// For the very first start: no hearts-full or return reminder is tracked.
    void ForgetReminders();

    void RegisterEnergyNotification(const QDateTime& notificationDate);
    void CancelEnergyNotification();

    void RegisterWinStreakLastDayNotification();
    void RegisterKoiFishStartNotification(const QDateTime& notificationTime);
    void RegisterTavoPassStartNotification(const QDateTime& notificationTime);
    void RegisterTavoPassLast2HourNotification(const QDateTime& notificationTime);
    void RegistereEventsOffersNotification(const QDateTime& notificationTime, const QString& title,
                                           const QString& text);
    void RegisterEventsOffersLast2HourNotification(const QDateTime& notificationTime, const QString& title,
                                                   const QString& text);
    void RegisterLeaderboardStartWeeklyNotification(const QDateTime& notificationTime);
    void RegisterLeaderboardStartMonthlyNotification(const QDateTime& notificationTime);
    void RegisterLeaderboardEndWeeklyNotification(const QDateTime& notificationTime);
    void RegisterLeaderboardEndMonthlyNotification(const QDateTime& notificationTime);

    /// A feature's own kind, named by `key`. A time in the past schedules nothing.
    void RegisterNotification(const QString& title, const QString& text, const QDateTime& notificationTime,
                              const QString& key);
    void CancelNotification(const QString& key);

private:
    void RearmReminder(const QString& idKey, int days, const QString& title, const QString& text);
    void Replace(const QString& idKey, const QDateTime& time, const QString& title, const QString& text);
    void CancelScheduled(const QString& idKey);
    void OnReceived(int id, const LocalNotification& notification);

    std::unique_ptr<NotificationCenter> center;
};

}  // namespace nelka
