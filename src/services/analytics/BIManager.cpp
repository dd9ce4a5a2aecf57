/*
 * Sends the game's events to outside services of three kinds: analytics reports, the event log and
 * the attribution trackers. Report builds the GameAnalytics ones, LogEvent passes on the Firebase
 * ones, and the Track methods serve the trackers set up from attribution.json. A purchase has a
 * separate method for each service, and they share the fields that Revenue builds. The class also
 * has the server's A/B test assigned, and answers with the player's group.
 */
#include "services/analytics/BIManager.h"

#include <QCryptographicHash>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "platform/analytics/EventLogService.h"
#include "platform/os/Os.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/FirebaseInit.h"

namespace nelka {

NELKA_RECORD(BIManager::Attribution, adjust, adTrace, metrix)

namespace {

void LogEvent(const QString& name, Json parameters) {
    // An event that comes before Firebase is initialized is dropped, not queued.
    if (FirebaseInit::isInitialized) EventLogService::LogEvent(name, std::move(parameters));
}

Json ParameterValue(const QVariant& value) {
    // Only LongLong and Double stay numbers; any other type, a plain int included, goes out as
    // text.
    if (value.typeId() == QMetaType::LongLong) return value.toLongLong();
    if (value.typeId() == QMetaType::Double) return value.toDouble();
    return value.toString();
}

/// The services know only currencies that have an ISO code: one Toman is ten rials.
Json Revenue(const QString& productId, int priceToman) {
    // 5000 Toman becomes 50000 rials. Widening to qint64 before the product keeps prices above
    // 214,748,364 Toman from overflowing an int.
    return {{"item_id", productId}, {"value", qint64(priceToman) * 10}, {"currency", "IRR"}};
}

}  // namespace

BIManager::BIManager(Market market, bool sandbox)
    : market(market), attribution(LoadContent<Attribution>("attribution.json")) {
    // The device id is what the player logs in with, so outside services get only a digest of it.
    const QByteArray digest = QCryptographicHash::hash(Os::DeviceId().toUtf8(), QCryptographicHash::Sha256);
    // Sixteen of the hash's 32 bytes give an id of 32 hex digits. In a sandbox the service is not
    // started.
    if (!sandbox) analytics.Start(digest.left(16).toHex());
}

void BIManager::Setup(NakamaManager& nakamaManager) {
    // Assign keeps an earlier draw that is still among the variants, so running it again does not
    // move the player to another group.
    const auto assign = [](const ABTestData& test) { ABTestAssignment::Assign(test, Random::Shared()); };
    nakamaManager.GetStorageObjects<ABTestData>(Collections::Services::ab_test, {*this, assign});
}

std::optional<QString> BIManager::TryGetAbTestGroup(ABTestIDS aBTestID) const {
    return ABTestAssignment::GroupOf(aBTestID);
}

void BIManager::Report(const char* kind, const QStringList& idParts, Json fields) const {
    // Added here so that each report names its market, whichever method built it.
    fields["Store"] = EnumName(market);
    analytics.Report({kind, idParts.join(':'), std::move(fields)});
}

void BIManager::GameAnalyticsDesign(const QString& category1, const QString& category2, const QString& category3,
                                    const QString& category4, const QString& category5) {
    // Unused trailing categories are cut, so Ad, ad_ready and Tapsell give Ad:ad_ready:Tapsell
    // with no colons after it; an empty one in the middle keeps its place.
    QStringList parts{category1, category2, category3, category4, category5};
    while (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    Report("design", parts);
}

void BIManager::GameAnalyticsResource(bool source, ResourceType resourceType, int amount, const QString& itemType,
                                      const QString& itemID) {
    // Without an item id the level number takes its place: index 11 gives 12.
    const QString item = itemID.isEmpty() ? QString::number(SaveAndLoadData::LevelIndex() + 1) : itemID;
    Report("resource", {source ? "Source" : "Sink", EnumName(resourceType), itemType, item}, {{"amount", amount}});
}

void BIManager::GameAnalyticsProgressionStartLevel(int level) {
    Report("progression", {"Start", QString::number(level)});
}

void BIManager::GameAnalyticsProgressionFinishLevel(bool win, int level, int difficultyTiles) {
    // A win of level 12 with a tile figure of 30 is reported as Complete:12:30.
    Report("progression", {win ? "Complete" : "Fail", QString::number(level), QString::number(difficultyTiles)});
}

void BIManager::GameAnalyticsError(const QString& message) {
    Log::Warning(message);
    // While there is no manager, the message is only logged.
    if (Instance()) Instance()->Report("error", {message}, {{"severity", "Info"}});
}

void BIManager::FirebaseResource(bool source, ResourceType resourceType, int amount, const QString& origin) {
    LogEvent(source ? "earn_virtual_currency" : "spend_virtual_currency",
             {{"virtual_currency_name", EnumName(resourceType)}, {"value", amount}, {"origin", origin}});
}

void BIManager::FirebaseProgressionStartLevel(int level) {
    LogEvent("level_start", {{"level_name", QString::number(level)}});
}

void BIManager::FirebaseProgressionFinishLevel(bool win, int level) {
    LogEvent("level_end", {{"level_name", QString::number(level)}, {"success", win ? 1 : 0}});
}

void BIManager::FirebaseCostumeEvent(const QString& eventName) {
    LogEvent(eventName, Json::object());
}

void BIManager::FirebaseCostumeEvent(const QString& eventName, const Parameters& parameters) {
    // An empty set sends nothing at all; an event without parameters needs the other overload.
    if (parameters.empty()) return;
    Json typed = Json::object();
    for (const auto& [name, value] : parameters) typed[name.toStdString()] = ParameterValue(value);
    LogEvent(eventName, std::move(typed));
}

void BIManager::TrackFunnelStep(const QString& name) {
    TrackEvent(name);
    TrackMetrixEvent(name);
    TrackAdTraceEvent(name);
}

void BIManager::TrackPurchaseEvent(const QString& productId, int priceToman) {
    // Here the product id is the event's own name; the two trackers below use purchase_success and
    // carry the product in item_id.
    attribution.adjust.Track(productId, Revenue(productId, priceToman));
}

void BIManager::TrackMetrixPurchaseEvent(const QString& productId, int priceToman) {
    attribution.metrix.Track("purchase_success", Revenue(productId, priceToman));
}

void BIManager::TrackAdTracePurchaseEvent(const QString& productId, int priceToman) {
    attribution.adTrace.Track("purchase_success", Revenue(productId, priceToman));
}

void BIManager::GameAnalyticsPurchase(const QString& productId, int priceToman) {
    Report("business", {productId}, Revenue(productId, priceToman));
}

void BIManager::FirebasePurchase(const QString& productId, int priceToman) {
    LogEvent("purchase", Revenue(productId, priceToman));
}

}  // namespace nelka
