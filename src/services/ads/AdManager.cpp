/*
 * Chooses a network for each ad request and moves on to another when the chosen one fails. ShowAd
 * draws from distributions; a failure comes back through OnNetworkFailed, which strikes the row
 * from unusedFallbacks and draws again from what is left. That list is shared by all requests, and
 * is refilled when an ad is shown, when a draw finds no network and when no row is left. A
 * built-in policy serves until the server's arrives.
 */
#include "services/ads/AdManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "engine/Assets.h"
#include "platform/ads/PlaceholderAds.h"
#include "server/NakamaManager.h"
#include "services/WeightedDraw.h"
#include "services/ads/AdiveryAdHandler.h"
#include "services/ads/Panel_PlaceholderAd.h"
#include "services/ads/TapsellAdHandler.h"

namespace nelka {
namespace {

struct AdDistributionDatas {
    std::vector<AdDistributionData> data;
};
NELKA_RECORD(AdDistributionDatas, data)

struct AdAccounts {
    AdAccount tapsell;
    AdAccount adivery;

    void Check() const {
        tapsell.Check();
        adivery.Check();
    }
};
NELKA_RECORD(AdAccounts, tapsell, adivery)

std::vector<AdDistributionData> SortedBy(int AdDistributionData::*key, std::vector<AdDistributionData> rows) {
    // Stable, so rows with equal keys keep the order in which the policy lists them.
    std::ranges::stable_sort(rows, {}, key);
    return rows;
}

}  // namespace

AdManager::AdManager() {
    SetPolicy({{.service = 0, .Chance = 50, .fallbackChance = 50}, {.service = 1, .Chance = 50, .fallbackChance = 50}});
    const auto accounts = LoadContent<AdAccounts>("ads.json");
    const PlaceholderAds::Screen screen = Panel_PlaceholderAd::Play;
    tapsellAdHandler =
        std::make_unique<TapsellAdHandler>(std::make_unique<PlaceholderZoneNetwork>(screen), accounts.tapsell);
    adiveryAdHandler =
        std::make_unique<AdiveryAdHandler>(std::make_unique<PlaceholderPlacementNetwork>(screen), accounts.adivery);
    GetAdDistributionData();
}

// Defined here because the header only declares AdHandler, and unique_ptr needs the whole type to
// delete it.
AdManager::~AdManager() = default;

void AdManager::GetAdDistributionData() {
    const auto retry = [this] { requestWaitTime.Schedule([this] { GetAdDistributionData(); }); };
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<AdDistributionDatas>(
        Collections::Services::ad_policies,
        {*this, [this](const AdDistributionDatas& policy) { SetPolicy(policy.data); }, retry});
}

void AdManager::SetPolicy(const Rows& rows) {
    distributions = SortedBy(&AdDistributionData::Chance, rows);
    unusedFallbacks = distributionFallbacks = SortedBy(&AdDistributionData::fallbackChance, rows);
}

void AdManager::ShowAd(AdType name) {
    // With rows of 30 and 70, draws 1 to 30 take the first and 31 to 100 the second. Rows that add
    // up to less than 100 leave the highest draws without a network.
    ShowWith(RowAtDraw(distributions, Random::Shared().Range(1, 101)), name);
}

void AdManager::UseAdFallback(AdType name) {
    // Weighted by Chance among the rows left; fallbackChance only sets their order.
    ShowWith(DrawRow(unusedFallbacks, Random::Shared()), name);
}

void AdManager::ShowWith(const AdDistributionData* row, AdType name) {
    if (!row || row->service < 0) {
        unusedFallbacks = distributionFallbacks;  // or the next request would lack the networks that failed this one
        return;
    }
    AdHandler& handler = row->service == 0 ? *tapsellAdHandler : *adiveryAdHandler;
    // The row is copied into the callback, since it lives in a list that a failure or a new policy
    // changes.
    handler.ShowAd(
        name, [this] { unusedFallbacks = distributionFallbacks; },
        [this, name, failed = *row] { OnNetworkFailed(failed, name); });
}

void AdManager::OnNetworkFailed(const AdDistributionData& row, AdType name) {
    if (const auto found = std::ranges::find(unusedFallbacks, row); found != unusedFallbacks.end()) {
        unusedFallbacks.erase(found);
    }
    // With the two default rows, the first failure leaves one to try and the second ends the
    // request. After keeps the next try out of the failing handler's own call.
    if (!unusedFallbacks.empty()) return After(0, [this, name] { UseAdFallback(name); });
    unusedFallbacks = distributionFallbacks;
    EventBroker::CallAdWasntLoaded();
    Log::Warning("NO AD IS READY!");
}

}  // namespace nelka
