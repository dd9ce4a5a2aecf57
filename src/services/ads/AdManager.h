#pragma once

#include "core/IService.h"
#include "core/time/Backoff.h"
#include "services/ads/AdType.h"

namespace nelka {

class AdHandler;

/// One row of the server's ad policy.
struct AdDistributionData {
    int service = 0;         ///< 0 is the network of zones, anything above it that of placements, below it none
    int Chance = 0;          ///< in percent; also the weight in a fallback draw
    int fallbackChance = 0;  ///< the order of the fallbacks

    bool operator==(const AdDistributionData&) const = default;
};
NELKA_RECORD(AdDistributionData, service, Chance, fallbackChance)

/// Shows rewarded ads. It draws one of two networks by the server's policy, and tries the others when that one has
/// nothing to show.
class AdManager : public IService {
public:
    AdManager();
    ~AdManager() override;

    /// The outcome arrives through the event hub: the purpose's end or cancel event, or AdWasntLoaded. A request can
    /// also end without any of them.
    void ShowAd(AdType name);

private:
    using Rows = std::vector<AdDistributionData>;

    void GetAdDistributionData();
    void SetPolicy(const Rows& rows);
    void UseAdFallback(AdType name);
    void ShowWith(const AdDistributionData* row, AdType name);
    void OnNetworkFailed(const AdDistributionData& row, AdType name);

    Rows distributions;
    Rows distributionFallbacks;
    Rows unusedFallbacks;
    std::unique_ptr<AdHandler> tapsellAdHandler;
    std::unique_ptr<AdHandler> adiveryAdHandler;
    Backoff requestWaitTime{2};
};

}  // namespace nelka
