#pragma once

#include "economy/offers/popups/OfferPopup.h"
#include "economy/rewards/BundleData.h"

namespace nelka {

/// One set of rewards at four prices: the player pays what they like, once. Any result closes it.
class Popup_SpecialOffer : public OfferPopup {
public:
    Popup_SpecialOffer();

private:
    void Build() override;
    void TryPurchase(const BundleData& bundle);
};

class Popup_SpecialOffer_High_Value : public Popup_SpecialOffer {};

}  // namespace nelka
