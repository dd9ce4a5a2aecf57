#pragma once

#include <QString>

#include "engine/Event.h"

namespace nelka {

/// A rewarded-video service that addresses its ads by zone id. Every answer comes in a later frame.
class ZoneAdNetwork {
public:
    using TextAnswer = std::function<void(const QString&)>;

    struct ShowCallbacks {
        std::function<void()> opened;
        TextAnswer rewarded;  ///< with the zone id; `closed` follows
        std::function<void()> closed;
        TextAnswer failed;
    };

    virtual ~ZoneAdNetwork() = default;

    /// `onSuccess` gets the network's name.
    virtual void Initialize(const QString& applicationKey, TextAnswer onSuccess, TextAnswer onError) = 0;
    /// `onReady` gets the response id under which the ad can be shown, once.
    virtual void RequestRewardedVideo(const QString& zoneId, TextAnswer onReady, TextAnswer onError) = 0;
    virtual void ShowRewardedVideo(const QString& responseId, ShowCallbacks callbacks) = 0;
};

/// A rewarded-video service that addresses its ads by placement id, and reports in later frames to its listeners.
class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;

    virtual void Configure(const QString& applicationId) = 0;
    virtual void PrepareRewardedAd(const QString& placementId) = 0;
    virtual bool IsLoaded(const QString& placementId) const = 0;
    virtual void Show(const QString& placementId) = 0;

    /// The placement and the reason.
    Event<const QString&, const QString&> failed;
    Event<const QString&> loaded;
    /// The placement, and whether the reward was earned.
    Event<const QString&, bool> closed;
};

}  // namespace nelka
