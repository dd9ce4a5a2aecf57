#pragma once

#include "platform/ads/AdNetworks.h"
#include "services/ads/AdHandler.h"

namespace nelka {

/// The network that works by placements. An ad that it shows pays at most once, and is cancelled at most once.
class AdiveryAdHandler : public AdHandler {
public:
    AdiveryAdHandler(std::unique_ptr<PlacementAdNetwork> network, const AdAccount& account);

    void ShowAd(AdType name, std::function<void()> onShowSuccess, std::function<void()> onFailure) override;

private:
    void PrepareAd(AdType name);
    void RequestAd(AdType name);
    void OnLoaded(const QString& id);
    void OnClosed(const QString& id, bool earned);
    void OnError(const QString& id, const QString& reason);
    void ProcessReward(const QString& id);
    void ProccessCancelAd(const QString& id);
    void FinishShow(bool reachedPlayer);

    std::unique_ptr<PlacementAdNetwork> network;
    bool canProcessRewards = false;
    bool canProcessCancel = false;
    std::function<void()> onSuccess;
    std::function<void()> onFailure;
};

}  // namespace nelka
