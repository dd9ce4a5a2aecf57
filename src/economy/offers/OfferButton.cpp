/*
 * Sells or gives one bundle and tells its owner through two events. A paid bundle goes from
 * TryPurchase to UpdateSpecialOfferUI, which raises bought and turns the button into a claim
 * button; the next tap raises claimed. The rewards of a paid bundle come with the purchase, so
 * Claim itself grants nothing.
 */
#include "economy/offers/OfferButton.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/offers/OfferChain.h"
#include "economy/offers/OfferGrants.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseTexts.h"

namespace nelka {

OfferButton::OfferButton() {
    Self<Button>().OnClick(*this, &OfferButton::OnBundlePurchaseButtonPressed);
}

void OfferButton::SetUp(BundleData sold, QString soldAt, std::vector<ExtraGrant> alsoSold) {
    bundle = std::move(sold);
    location = std::move(soldAt);
    extras = std::move(alsoSold);
    ButtonStting();
}

void OfferButton::ButtonStting() {
    const bool isBought = purchaseState == PurchaseState::purchaseSuccess;
    // A bought bundle still has its price, so the state must be looked at too, or the claim button
    // would go on showing what it cost.
    const bool costs = bundle.price > 0 && !isBought;
    node.Set("costs", costs);
    Self<Button>().SetText(costs ? PriceText(bundle) : Extention::ToFixFarsi(isBought ? "دریافت" : "رایگان"));
}

void OfferButton::OnBundlePurchaseButtonPressed() {
    AudioManager::Play("TAP");
    // Must come before the price is looked at, or the second tap on a paid bundle would buy it
    // again.
    if (purchaseState == PurchaseState::purchaseSuccess) return Claim();
    if (bundle.price > 0) return TryPurchase();

    ServiceLocator::Find<OffersEventManager>().ProcessRewards(bundle.rewards, "Purchase", true);
    MarkAsClaimed(bundle);
    if (bundle.oneTime) Claim();
}

void OfferButton::TryPurchase() {
    SetInteractable(false);
    // A copy, because a failed purchase can be tried again and needs the same extras. Adding the
    // marker to the member would also repeat it with each try.
    std::vector<ExtraGrant> granted = extras;
    if (bundle.oneTime) granted.push_back(OfferGrants::BundleMarker(bundle));
    ServiceLocator::Find<PurchaseManager>().Purchase(
        {bundle, location, BundleType::Offer, std::move(granted)},
        Guard([this](bool success, PurchaseFailReason, const BundleData&) { UpdateSpecialOfferUI(success); }));
}

void OfferButton::UpdateSpecialOfferUI(bool success) {
    SetInteractable(true);
    // The state stays as it was, so the next tap starts a new purchase.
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
