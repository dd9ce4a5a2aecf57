#include "economy/offers/OfferButton.h"

#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/offers/OfferChain.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"

namespace nelka {

OfferButton::OfferButton() {
    Self<Button>().OnClick(*this, &OfferButton::OnBundlePurchaseButtonPressed);
}

void OfferButton::SetUp(BundleData sold, QString soldAt, std::function<void()> extraGrant) {
    bundle = std::move(sold);
    location = std::move(soldAt);
    alsoGrant = std::move(extraGrant);
    ButtonStting();
}

void OfferButton::ButtonStting() {
    const bool isBought = purchaseState == PurchaseState::purchaseSuccess;
    const bool costs = bundle.price > 0 && !isBought;
    node.Set("costs", costs);
    Self<Button>().SetText(costs ? PriceText(bundle) : Extention::ToFixFarsi(isBought ? "دریافت" : "رایگان"));
}

void OfferButton::OnBundlePurchaseButtonPressed() {
    AudioManager::Play("TAP");
    if (purchaseState == PurchaseState::purchaseSuccess) return Claim();
    if (bundle.price > 0) return TryPurchase();

    ServiceLocator::Find<OffersEventManager>().ProcessRewards(bundle.rewards, "Purchase", true);
    MarkAsClaimed(bundle);
    if (bundle.oneTime) Claim();
}

void OfferButton::TryPurchase() {
    SetInteractable(false);
    const auto mark = [bundle = bundle, alsoGrant = alsoGrant] {
        MarkAsClaimed(bundle);
        Call(alsoGrant);
    };
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {bundle, location, BundleType::Offer, mark},
        Guard([this](bool success, PurchaseFailReason, const BundleData&) { UpdateSpecialOfferUI(success); }));
}

void OfferButton::UpdateSpecialOfferUI(bool success) {
    SetInteractable(true);
    if (!success) return;
    purchaseState = PurchaseState::purchaseSuccess;
    ButtonStting();
    bought.Raise();
}

void OfferButton::Claim() {
    SetInteractable(false);
    AudioManager::Play("COIN_REWARD");
    claimed.Raise();
}

}  // namespace nelka
