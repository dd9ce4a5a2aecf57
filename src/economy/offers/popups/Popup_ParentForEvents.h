#pragma once

#include "economy/offers/OfferChain.h"
#include "economy/offers/cards/OffersBundleSetting.h"
#include "economy/offers/popups/OfferPopup.h"

namespace nelka {

/// An offer that is a chain of bundles, each on a card in one of the template's slots. The cards keep no state: after
/// every claim they are built anew from the stored markers.
class Popup_ParentForEvents : public OfferPopup {
protected:
    void Build() final;
    /// Fills the slots, which are empty.
    virtual void InstantiateBunldes() = 0;
    virtual void AnimationClaimBundleAndUnlockNextBundle() {}
    virtual void ReopenPopupAfterClaimABundle() { Build(); }
    virtual void OnClameAllRewardsInOffer();
    virtual void TurnOffCloseButton() { closeButton.SetActive(false); }

    /// Makes the next card in the next slot, in its colour from the start.
    template <class Card>
    Card& AddCard(const OffersBundleData& bundle) {
        const QVariantMap look{{"background", bundle.offersSpritesData.bgBundle}};
        Card& card = InstantiateInState<Card>(look, bundlesParent.at(cards.size()));
        card.SetUp(SetupOfNextCard(bundle));
        cards.push_back(&card);
        return card;
    }

    OfferChain chain;
    int numberofClaimedBundle = 0;
    /// How long one card takes to slide into the slot before it.
    double timeForMovingEachBundl = 0.4;
    std::vector<OffersBundleSetting*> cards;
    const std::vector<Node> bundlesParent = Children<Node>("slot");

private:
    OfferCardSetup SetupOfNextCard(const OffersBundleData& bundle);
};

}  // namespace nelka
