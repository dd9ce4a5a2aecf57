#pragma once

#include "economy/purchase/ExtraGrants.h"
#include "economy/rewards/BundleData.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace nelka {

enum class PurchaseState { beforPurchase, purchaseSuccess };

/// The button that sells or gives one bundle of an offer. A paid bundle takes two taps: the first buys and grants it,
/// the second claims it. A free one is granted and claimed with one.
class OfferButton : public Behaviour {
public:
    OfferButton();

    /// `extras` are saved with a purchase, like the bundle's marker.
    void SetUp(BundleData bundle, QString location, std::vector<ExtraGrant> extras = {});
    void SetInteractable(bool interactable) { Self<Button>().SetInteractable(interactable); }

    Event<> bought;
    Event<> claimed;

private:
    void ButtonStting();
    void OnBundlePurchaseButtonPressed();
    void TryPurchase();
    void UpdateSpecialOfferUI(bool success);
    void Claim();

    BundleData bundle;
    QString location;
    std::vector<ExtraGrant> extras;
    PurchaseState purchaseState = PurchaseState::beforPurchase;
};

}  // namespace nelka
