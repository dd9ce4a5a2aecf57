#pragma once

#include "platform/analytics/AnalyticsLog.h"

namespace nelka {

/// The analytics service: it takes the game's events and holds the values that the operators configure from outside.
/// On the desktop the events go to the AnalyticsLog, and the values come from content/remote_config.json.
class AnalyticsService {
public:
    /// Until then events are dropped and there is no remote configuration.
    void Start(const QString& userId);
    bool IsStarted() const { return started; }
    const QString& UserId() const { return userId; }

    void Report(AnalyticsEvent event) const;
    /// Dimensions 1 to 3 go with every later event.
    void SetCustomDimension(int number, const QString& value);

    /// Empty when there is no such value.
    QString RemoteValue(const QString& key) const;
    /// All the values, as JSON text.
    QString RemoteContent() const { return ToJsonText(remote.values); }
    /// The service's own A/B test, which is not the game server's. Both are empty when the player is in none.
    const QString& ABTestingId() const { return remote.abTestingId; }
    const QString& ABTestingVariantId() const { return remote.abTestingVariantId; }

    /// Lets tests and tools answer for a key. Null removes the value; nothing leaves it as it is.
    static Query<std::optional<Json>(const QString&)> remoteOverride;

    struct RemoteConfig {
        QString abTestingId;
        QString abTestingVariantId;
        std::map<QString, Json> values;
    };

private:
    bool started = false;
    QString userId;
    RemoteConfig remote;
    std::map<int, QString> dimensions;
};

}  // namespace nelka
