#include "economy/offers/popups/Popup_ParentForEvents.h"

namespace nelka {

void Popup_ParentForEvents::Build() {
    // The chain is chosen once: a remote value that arrives between two claims must not swap it.
    if (chain.Bundles().empty()) {
        chain =
            OfferChain(offer.offerPanelType, OfferBundles::Of(offer.offerPanelType).Sold(), offer.endDate.GetDate());
    }
    numberofClaimedBundle = chain.ClaimedCount();
    cards.clear();
    for (const Node& slot : bundlesParent) slot.DestroyChildren();
    InstantiateBunldes();
    if (chain.IsComplete()) OnClameAllRewardsInOffer();
}

void Popup_ParentForEvents::OnClameAllRewardsInOffer() {
    chain.Reset();
    Complete();
}

OfferCardSetup Popup_ParentForEvents::SetupOfNextCard(const OffersBundleData& bundle) {
    return {
        .bundle = bundle,
        .numberOfThisBundle = int(cards.size()),
        .numberofClaimedBundle = numberofClaimedBundle,
        .timeForMovingOneBundle = timeForMovingEachBundl,
        .TurnOffCloseButton = [this] { TurnOffCloseButton(); },
        .AnimationClaimBundleAndUnlockNextBundle = [this] { AnimationClaimBundleAndUnlockNextBundle(); },
        .ReopenPopupAfterClaimABundle = [this] { ReopenPopupAfterClaimABundle(); },
    };
}

}  // namespace nelka
