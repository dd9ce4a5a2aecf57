#pragma once

#include "platform/ads/AdNetworks.h"
#include "services/ads/AdHandler.h"

namespace nelka {

/// The network that works by zones. It keeps one ad ready for each purpose, and announces no cancelled ad.
class TapsellAdHandler : public AdHandler {
public:
    TapsellAdHandler(std::unique_ptr<ZoneAdNetwork> network, const AdAccount& account);

    void ShowAd(AdType name, std::function<void()> onShowSuccess, std::function<void()> onFailure) override;

private:
    void PrepareAd(AdType name);
    void ReplaceAd(AdType name);
    void ProcessReward(const QString& id);

    std::unique_ptr<ZoneAdNetwork> network;
    std::map<AdType, QString> responseIdDictionary;
};

}  // namespace nelka
