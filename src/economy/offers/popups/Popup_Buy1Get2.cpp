#include "economy/offers/popups/Popup_Buy1Get2.h"

#include "economy/offers/cards/OfferCards.h"

namespace nelka {

/// The paid bundle and the free one that it unlocks; a chain of other lengths shows what fits.
void Popup_Buy1Get2::InstantiateBunldes() {
    const std::vector<OffersBundleData>& bundles = chain.Bundles();
    for (size_t i = 0; i < std::min(bundles.size(), bundlesParent.size()); ++i) AddCard<VerticleBigBundle>(bundles[i]);
}

void Popup_Buy1Get2::AnimationClaimBundleAndUnlockNextBundle() {
    if (cards.size() > 1) cards[1]->BreakLock();
    After(2.5, [this] { Build(); });
}

void Popup_Buy1Get2::OnClameAllRewardsInOffer() {
    After(1.5, [this] { Popup_ParentForEvents::OnClameAllRewardsInOffer(); });
}

}  // namespace nelka
