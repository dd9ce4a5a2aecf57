#pragma once

#include <QDateTime>
#include <QStringList>

#include "economy/rewards/BundleData.h"

namespace nelka {

/// What a gift code gives, and how a public one is announced.
struct Reward_Config {
    QString PopupHeader;
    QString PopupText;
    bool ShowNotification = false;
    QString NotificationKey;
    QString NotificationHeader;
    QString NotificationText;
    QDateTime NotificationDate;
    BundleData Rewards;
    int GemCount = 0;
};
NELKA_RECORD(Reward_Config, PopupHeader, PopupText, ShowNotification, NotificationKey, NotificationHeader,
             NotificationText, NotificationDate, Rewards, GemCount)

/// A gift code that the server lists for everybody.
struct Gift {
    /// Those who have used it.
    QStringList Users;
    QString Code;
    QDateTime ExpirationDate;
    QDateTime StartDate;
    int MaxUse = 0;
    int TimeUsed = 0;
    Reward_Config RewardConfig;

    bool IsOfferedTo(const QString& userId, const QDateTime& now) const {
        return !Users.contains(userId) && StartDate < now && now <= ExpirationDate && TimeUsed < MaxUse;
    }
};
NELKA_RECORD(Gift, Users, Code, ExpirationDate, StartDate, MaxUse, TimeUsed, RewardConfig)

}  // namespace nelka
