#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/ads/AdNetworks.h"

namespace nelka {

/// What the desktop's two ad networks share: they have an ad whenever the device is online, and it is a placeholder.
class PlaceholderAds : public Owner {
public:
    enum class Network { Zones, Placements };
    enum class Outcome { Reward, Close, NoFill, ShowError };

    /// Told whether the player watched to the end.
    using Ended = std::function<void(bool watched)>;
    /// Puts the placeholder in front of the player.
    using Screen = std::function<void(Ended)>;

    /// Lets tests and tools decide how a network's ads end. No screen is shown then.
    static Query<std::optional<Outcome>(Network)> steering;

protected:
    PlaceholderAds(Network network, Screen screen) : network(network), screen(std::move(screen)) {}

    bool HasFill() const;
    bool CanShow() const;
    void Play(Ended ended);

private:
    const Network network;
    const Screen screen;
};

class PlaceholderZoneNetwork : public ZoneAdNetwork, public PlaceholderAds {
public:
    explicit PlaceholderZoneNetwork(Screen screen) : PlaceholderAds(Network::Zones, std::move(screen)) {}

    void Initialize(const QString& applicationKey, TextAnswer onSuccess, TextAnswer onError) override;
    void RequestRewardedVideo(const QString& zoneId, TextAnswer onReady, TextAnswer onError) override;
    void ShowRewardedVideo(const QString& responseId, ShowCallbacks callbacks) override;

private:
    int lastResponse = 0;
    std::map<QString, QString> readyResponses;  // by zone
};

class PlaceholderPlacementNetwork : public PlacementAdNetwork, public PlaceholderAds {
public:
    explicit PlaceholderPlacementNetwork(Screen screen) : PlaceholderAds(Network::Placements, std::move(screen)) {}

    void Configure(const QString& applicationId) override { configured = !applicationId.isEmpty(); }
    void PrepareRewardedAd(const QString& placementId) override;
    bool IsLoaded(const QString& placementId) const override { return loadedPlacements.contains(placementId); }
    void Show(const QString& placementId) override;

private:
    bool configured = false;
    std::set<QString> loadedPlacements;
};

}  // namespace nelka
