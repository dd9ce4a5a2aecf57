#pragma once

#include "core/time/SerializableTime.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

/// The one offer that the server sets up, with its own picture, texts and window.
struct RemoteOfferData {
    bool enabled = false;
    QString backgroundUrl;
    QString productId;
    int price = 0;
    QString priceString;
    RewardList rewards;
    QString infoText;
    QString headerText;
    SerializableTime startDate;
    SerializableTime endDate;
    int purchaseLimit = 0;
    /// The store key of the purchases made on this device.
    QString offerID;

    bool IsOnSale() const;
    int PurchasesLeft() const;
    void CountPurchase() const;
};
NELKA_RECORD(RemoteOfferData, enabled, backgroundUrl, productId, price, priceString, rewards, infoText, headerText,
             startDate, endDate, purchaseLimit, offerID)

}  // namespace nelka
