#pragma once

#include <QVariant>

#include "core/IService.h"
#include "core/startup/Market.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "services/analytics/ABTest.h"
#include "services/analytics/ResourceType.h"

namespace nelka {

class NakamaManager;

/// The one door through which features report what the player does, and read what the operators configure.
/// No report is queued or tried again.
class BIManager : public IService, public SingleInstance<BIManager> {
public:
    /// A sandbox build never starts the analytics service.
    explicit BIManager(Market market, bool sandbox = false);

    /// Fetches the A/B test, once.
    void Setup(NakamaManager& nakamaManager);
    /// Until the test has arrived, the group of an earlier run answers.
    std::optional<QString> TryGetAbTestGroup(ABTestIDS aBTestID) const;

    /// Empty when there is no such value.
    QString GetRemoteConfigsValue(const QString& key) const { return analytics.RemoteValue(key); }
    template <class T>
    std::optional<T> GetRemoteConfigsValue(const QString& key) const {
        return FromJsonText<T>(GetRemoteConfigsValue(key));
    }

    // The analytics service

    /// The id is the parts up to the last that is not empty, joined by colons.
    void GameAnalyticsDesign(const QString& category1, const QString& category2 = {}, const QString& category3 = {},
                             const QString& category4 = {}, const QString& category5 = {});
    /// An empty item id stands for the number of the next level.
    void GameAnalyticsResource(bool source, ResourceType resourceType, int amount, const QString& itemType,
                               const QString& itemID = {});
    void GameAnalyticsProgressionStartLevel(int level);
    void GameAnalyticsProgressionFinishLevel(bool win, int level, int difficultyTiles);
    /// Static, because things go wrong before the services are registered too.
    static void GameAnalyticsError(const QString& message);
    void SetCustomDimension(int number, const QString& value) { analytics.SetCustomDimension(number, value); }
    QString ABTestingVariantId() const { return analytics.ABTestingVariantId(); }
    /// For diagnostics.
    const AnalyticsService& GetAnalyticsService() const { return analytics; }

    // The event-log service

    /// `{{"ad_type", "free_ad"}, {"level", 12}}`: a qint64 or a double is sent as a number, all else as text.
    using Parameters = std::vector<std::pair<QString, QVariant>>;

    void FirebaseResource(bool source, ResourceType resourceType, int amount, const QString& origin);
    void FirebaseProgressionStartLevel(int level);
    void FirebaseProgressionFinishLevel(bool win, int level);
    void FirebaseCostumeEvent(const QString& eventName);
    /// Nothing is sent when there are no parameters.
    void FirebaseCostumeEvent(const QString& eventName, const Parameters& parameters);

    // The attribution services. Each skips a name that it has no token for (content/attribution.json).

    void TrackEvent(const QString& name) { attribution.adjust.Track(name); }
    void TrackMetrixEvent(const QString& name) { attribution.metrix.Track(name); }
    void TrackAdTraceEvent(const QString& name) { attribution.adTrace.Track(name); }
    /// All three, one after the other.
    void TrackFunnelStep(const QString& name);

    // A purchase's revenue, for each service

    void TrackPurchaseEvent(const QString& productId, int priceToman);
    void TrackMetrixPurchaseEvent(const QString& productId, int priceToman);
    void TrackAdTracePurchaseEvent(const QString& productId, int priceToman);
    void GameAnalyticsPurchase(const QString& productId, int priceToman);
    void FirebasePurchase(const QString& productId, int priceToman);

    struct Attribution {
        AttributionService adjust;
        AttributionService adTrace;
        AttributionService metrix;
    };

private:
    void Report(const char* kind, const QStringList& idParts, Json fields = Json::object()) const;

    const Market market;
    const Attribution attribution;
    AnalyticsService analytics;
};

}  // namespace nelka
