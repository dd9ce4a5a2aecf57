/*
 * Plays the part of two ad services, with a placeholder screen or with the outcomes that
 * `steering` dictates. Preparing an ad checks HasFill and records the ad as ready; showing it
 * looks up that record, asks CanShow and hands over to Play. The work runs in After(0) callbacks,
 * so callers have returned before they hear an answer.
 */
#include "platform/ads/PlaceholderAds.h"

#include "platform/os/Os.h"

namespace nelka {
namespace {

const QString noFill = "no fill";
const QString cannotShow = "the ad cannot be shown";

}  // namespace

decltype(PlaceholderAds::steering) PlaceholderAds::steering;

bool PlaceholderAds::HasFill() const {
    // No steering answer differs from NoFill too, so an unsteered network has ads whenever it is
    // online.
    return Os::IsInternetReachable() && steering.Ask(network) != Outcome::NoFill;
}

bool PlaceholderAds::CanShow() const {
    return HasFill() && steering.Ask(network) != Outcome::ShowError;
}

void PlaceholderAds::Play(Ended ended) {
    const std::optional<Outcome> outcome = steering.Ask(network);
    if (!outcome) return screen(Guard(std::move(ended)));
    // Only Reward counts as watched; Close ends the ad without one.
    After(0, [ended = std::move(ended), outcome] { ended(outcome == Outcome::Reward); });
}

void PlaceholderZoneNetwork::Initialize(const QString& applicationKey, TextAnswer onSuccess, TextAnswer onError) {
    After(0, [=] { applicationKey.isEmpty() ? onError("no application key") : onSuccess("Placeholder"); });
}

void PlaceholderZoneNetwork::RequestRewardedVideo(const QString& zoneId, TextAnswer onReady, TextAnswer onError) {
    After(0, [=, this] {
        if (!HasFill()) return onError(noFill);
        // One response is kept per zone: if a second request gets "2", the zone's earlier "1" can
        // no longer be shown.
        onReady(readyResponses[zoneId] = QString::number(++lastResponse));
    });
}

void PlaceholderZoneNetwork::ShowRewardedVideo(const QString& responseId, ShowCallbacks callbacks) {
    After(0, [=, this] {
        const auto ready =
            std::ranges::find_if(readyResponses, [&](const auto& entry) { return entry.second == responseId; });
        if (ready == readyResponses.end() || !CanShow()) return callbacks.failed(cannotShow);
        // Taking the entry out before the ad opens makes the response id good for one showing.
        const QString zoneId = readyResponses.extract(ready).key();
        callbacks.opened();
        Play([callbacks, zoneId](bool watched) {
            if (watched) callbacks.rewarded(zoneId);
            callbacks.closed();
        });
    });
}

void PlaceholderPlacementNetwork::PrepareRewardedAd(const QString& placementId) {
    After(0, [=, this] {
        if (!configured || !HasFill()) return failed.Raise(placementId, noFill);
        loadedPlacements.insert(placementId);
        loaded.Raise(placementId);
    });
}

void PlaceholderPlacementNetwork::Show(const QString& placementId) {
    After(0, [=, this] {
        // The erase comes first, so a show that CanShow refuses still uses up the loaded ad.
        if (loadedPlacements.erase(placementId) == 0 || !CanShow()) return failed.Raise(placementId, cannotShow);
        Play([this, placementId](bool watched) { closed.Raise(placementId, watched); });
    });
}

}  // namespace nelka
