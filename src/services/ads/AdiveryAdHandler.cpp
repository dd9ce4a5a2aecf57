/*
 * Shows ads through a placement network and passes their results on. ShowAd stores the two
 * callbacks and raises the reward and cancel flags; the network's closed or failed event then
 * settles the show through FinishShow. A closed ad is first paid or cancelled, and the next one
 * for its purpose is prepared before the event hub hears of it.
 */
#include "services/ads/AdiveryAdHandler.h"

#include "core/EventBroker.h"
#include "engine/Log.h"
#include "platform/os/Os.h"

namespace nelka {
namespace {

void AnnounceCancel(AdType name) {
    switch (name) {
        case AdType::Coin: return EventBroker::CallCoinAdCancel();
        case AdType::DailyPuzzle: return EventBroker::CallOnDailyPuzzleAdCancle();
        case AdType::DoubleCoin: return EventBroker::CallOnDoubleCoinAdCanceled();
    }
}

}  // namespace

AdiveryAdHandler::AdiveryAdHandler(std::unique_ptr<PlacementAdNetwork> service, const AdAccount& account)
    : AdHandler("Adivery", account), network(std::move(service)) {
    // Attached before Configure and the first requests, so that no early answer goes unheard.
    network->loaded.Add(*this, &AdiveryAdHandler::OnLoaded);
    network->closed.Add(*this, &AdiveryAdHandler::OnClosed);
    network->failed.Add(*this, &AdiveryAdHandler::OnError);
    network->Configure(account.application);
    for (const AdType name : EnumValues<AdType>()) PrepareAd(name);
}

void AdiveryAdHandler::PrepareAd(AdType name) {
    // Offline the request is skipped; ShowAd asks again for an ad that is not loaded.
    if (Os::IsInternetReachable()) RequestAd(name);
}

void AdiveryAdHandler::RequestAd(AdType name) {
    network->PrepareRewardedAd(IdOf(name));
    ReportFunnelPoint("ad_request");
}

void AdiveryAdHandler::ShowAd(AdType name, std::function<void()> onShowSuccess, std::function<void()> onShowFailure) {
    onSuccess = std::move(onShowSuccess);
    onFailure = std::move(onShowFailure);
    canProcessRewards = canProcessCancel = true;
    if (!network->IsLoaded(IdOf(name))) RequestAd(name);
    network->Show(IdOf(name));
}

void AdiveryAdHandler::OnLoaded(const QString&) {
    Log::Debug("<<<AD LOADED>>>");
    ReportFunnelPoint("ad_ready");
}

void AdiveryAdHandler::OnClosed(const QString& id, bool earned) {
    ReportFunnelPoint(earned ? "ad_complete" : "ad_incomplete");
    earned ? ProcessReward(id) : ProccessCancelAd(id);
    FinishShow(true);
}

void AdiveryAdHandler::OnError(const QString& id, const QString& reason) {
    // Outside a show both callbacks are empty, and the error is only logged.
    FinishShow(false);
    Log::Warning("placement: " + id + " error: " + reason);
}

void AdiveryAdHandler::ProcessReward(const QString& id) {
    const std::optional<AdType> name = PurposeOf(id);
    // The exchange lowers the flag even for an unknown id, so a second closing event pays nothing
    // until ShowAd raises it again.
    if (!std::exchange(canProcessRewards, false) || !name) return;
    PrepareAd(*name);
    PayReward(*name);
}

void AdiveryAdHandler::ProccessCancelAd(const QString& id) {
    const std::optional<AdType> name = PurposeOf(id);
    if (!std::exchange(canProcessCancel, false) || !name) return;
    PrepareAd(*name);
    AnnounceCancel(*name);
}

void AdiveryAdHandler::FinishShow(bool reachedPlayer) {
    // Both are taken out and cleared before the call, since the callback may start another show,
    // whose own callbacks would otherwise be wiped.
    const std::function<void()> callback = reachedPlayer ? onSuccess : onFailure;
    onSuccess = onFailure = nullptr;
    if (callback) callback();
}

}  // namespace nelka
