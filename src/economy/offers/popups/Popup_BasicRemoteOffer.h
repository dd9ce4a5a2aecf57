#pragma once

#include "core/overlay/Overlay.h"
#include "economy/offers/RemoteOfferData.h"

namespace nelka {

/// The offer that the server has set up, on the server's own picture.
class Popup_BasicRemoteOffer : public Popup {
public:
    Popup_BasicRemoteOffer();

    void Setup(const QString& background, const RemoteOfferData& offer, std::function<void()> onSuccess);

private:
    void OnPurchase();
    void PurchaseCallback(bool success);

    RemoteOfferData remoteOfferData;
    std::function<void()> onPurchaseSucess;
    const Button purchaseButton = Child<Button>("purchaseButton");
};

}  // namespace nelka
