/*
 * Holds a response id for each purpose that has an ad ready, and spends it on a show. PrepareAd
 * fills the map when the network answers, ShowAd uses the entry, and once the show is rewarded,
 * closed or failed, ReplaceAd drops it and asks for the next.
 */
#include "services/ads/TapsellAdHandler.h"

#include "engine/Log.h"
#include "services/analytics/BIManager.h"

namespace nelka {

TapsellAdHandler::TapsellAdHandler(std::unique_ptr<ZoneAdNetwork> service, const AdAccount& account)
    : AdHandler("Tapsell", account), network(std::move(service)) {
    network->Initialize(
        account.application, [](const QString& name) { Log::Info(name + " Initialized Successfully."); }, Log::Warning);
    for (const AdType name : EnumValues<AdType>()) PrepareAd(name);
    ReportFunnelPoint("ad_request");
}

void TapsellAdHandler::PrepareAd(AdType name) {
    const auto keep = [this, name](const QString& responseId) {
        ReportFunnelPoint("ad_ready");
        responseIdDictionary[name] = responseId;
    };
    // A refused request is made again through After, not from inside the network's callback.
    const auto askAgain = [this, name](const QString&) { After(0, [this, name] { PrepareAd(name); }); };
    network->RequestRewardedVideo(IdOf(name), Guard(keep), Guard(askAgain));
}

void TapsellAdHandler::ReplaceAd(AdType name) {
    // Dropped first, so until a new ad arrives ShowAd fails at once for this purpose.
    responseIdDictionary.erase(name);
    PrepareAd(name);
}

void TapsellAdHandler::ShowAd(AdType name, std::function<void()> onShowSuccess, std::function<void()> onFailure) {
    if (!responseIdDictionary.contains(name)) return onFailure();

    const auto opened = [this, onShowSuccess] {
        onShowSuccess();
        ReportDesign("ad_open");
    };
    const auto rewarded = [this, name](const QString& zoneId) {
        ReportFunnelPoint("ad_complete");
        ProcessReward(zoneId);
        ReplaceAd(name);
    };
    const auto closed = [this, name] {
        ReportFunnelPoint("ad_incomplete");
        ReplaceAd(name);
    };
    const auto failed = [this, name, onFailure](const QString& error) {
        onFailure();
        // The attribution services get the same step as for a closed ad; only the design report
        // tells an error apart.
        biManager.TrackFunnelStep("ad_incomplete");
        ReportDesign("ad_incomplete_error");
        Log::Warning(error);
        ReplaceAd(name);
    };
    network->ShowRewardedVideo(responseIdDictionary.at(name),
                               {Guard(opened), Guard(rewarded), Guard(closed), Guard(failed)});
}

void TapsellAdHandler::ProcessReward(const QString& id) {
    // The reward goes by the zone that the network names; an unknown one pays nothing.
    const std::optional<AdType> name = PurposeOf(id);
    if (!name) return;
    // Counts the request that ReplaceAd makes once this returns.
    ReportFunnelPoint("ad_request");
    PayReward(*name);
}

}  // namespace nelka
