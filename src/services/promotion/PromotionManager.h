#pragma once

#include <QDateTime>

#include "core/IService.h"
#include "core/content/Banner.h"
#include "core/startup/StoredCounter.h"
#include "core/time/Backoff.h"
#include "engine/Art.h"
#include "services/promotion/PromotionData.h"

namespace nelka {

/// The home screen's free coins. The slot pays for a visit to a sponsor or for an ad, and then rests for some hours of
/// the trusted clock; a look at our other game, Torvik, pays once for the life of the install.
class PromotionManager : public IService {
public:
    static constexpr int unlockAtLevel = 15;
    static constexpr int rewardCount = 10;
    static constexpr int promotionTimeLimit = 8;  ///< hours

    PromotionManager();

    /// Null until the record has been read, and a sponsor's two pictures are there.
    const PromotionData* TryGetPromotionData() const;
    const QString& IconTexture() const { return icon.Picture(); }
    const QString& BannerTexture() const { return banner.Picture(); }

    /// The slot's reward has been taken, and the slot rests.
    bool isPromotionRewarded() const { return slotRewarded.Get(); }
    QDateTime GetPromotionRestartDate() const;
    /// Does nothing while the slot rests, or without the trusted time.
    void GetReward();

    bool isTorvikPromotionRewarded() const { return torvikRewarded.Get(); }
    /// Torvik's page in the store of this build's market.
    const QString& TorvikPage() const { return torvikPage; }
    void GetTorvikPromotionReward();

    /// Opens a promoted page, and tells analytics.
    static void Visit(const QString& url);

private:
    Task Setup();
    void GetPromotionData();
    void Accept(const PromotionData& data);
    void StartTimer();
    Task PayReward();
    void CreditParkedCoins();

    /// As large as the largest picture, so that none is cut.
    static constexpr QSize uncut{Art::largestSide, Art::largestSide};

    const QString torvikPage;
    std::optional<PromotionData> promotionData;
    Banner icon{"PromotionIcon.png", uncut};
    Banner banner{"PromotionBanner.png", uncut};
    Banner torvikIcon{"TorvikIcon.png", uncut};
    StoredFlag slotRewarded{"PROMOTION-IS-REWARDED"};
    StoredFlag torvikRewarded{"TORVIK-PROMOTION-IS-REWARDED"};
    /// Coins that have been taken and are still in flight.
    StoredCounter parkedCoins{StoredCounter::Device, "_earnedPromotionCoins"};
    Backoff readRetry{2};
    SoleTask coolDown;
};

}  // namespace nelka
