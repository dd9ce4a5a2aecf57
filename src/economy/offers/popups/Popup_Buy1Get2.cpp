#include "economy/offers/popups/Popup_Buy1Get2.h"

#include "economy/offers/cards/OfferCards.h"

namespace nelka {

void Popup_Buy1Get2::InstantiateBunldes() {
    for (const OffersBundleData& bundle : chain.Bundles()) AddCard<VerticleBigBundle>(bundle);
}

void Popup_Buy1Get2::AnimationClaimBundleAndUnlockNextBundle() {
    cards.at(1)->BreakLock();
    After(2.5, [this] { Build(); });
}

void Popup_Buy1Get2::OnClameAllRewardsInOffer() {
    After(1.5, [this] { Popup_ParentForEvents::OnClameAllRewardsInOffer(); });
}

}  // namespace nelka
