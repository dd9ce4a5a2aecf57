#include "economy/offers/popups/SlidingOfferPopups.h"

#include "economy/offers/cards/OfferCards.h"

namespace nelka {

SlidingOfferPopup::SlidingOfferPopup(Cards cardKind, Length length) : cardKind(cardKind), length(length) {
    if (cardKind == Cards::Small) timeForMovingEachBundl = 0.14;
}

void SlidingOfferPopup::InstantiateBunldes() {
    slide.Stop();
    const std::vector<OffersBundleData> unclaimed = chain.Unclaimed();
    const size_t count = std::min(unclaimed.size(), bundlesParent.size());
    for (size_t i = 0; i < count; ++i) {
        if (cardKind == Cards::Big) {
            AddCard<BigOfferBundle>(unclaimed[i]);
        } else {
            SmallOfferBundle& card = AddCard<SmallOfferBundle>(unclaimed[i]);
            if (i + 1 < count && !WaitsUnseen(i + 1)) card.ScaleUpArrow();
        }
        if (WaitsUnseen(i)) {
            cards[i]->node.SetScale(0);
            cards[i]->SetActive(false);
        }
    }
    if (numberofClaimedBundle > 0) TurnOffCloseButton();
}

void SlidingOfferPopup::TurnOffCloseButton() {
    if (length == Length::Short) closeButton.SetActive(false);
}

void SlidingOfferPopup::AnimationClaimBundleAndUnlockNextBundle() {
    if (cards.size() < 2) return;
    slide = AnimationRemoveAndMovingBundles();
    cards[1]->BreakLock();
}

/// Big cards move together, small ones one after the other.
Task SlidingOfferPopup::AnimationRemoveAndMovingBundles() {
    const bool isSmall = cardKind == Cards::Small;
    const double seconds = timeForMovingEachBundl;
    for (OffersBundleSetting* card : cards) {
        if (auto* small = dynamic_cast<SmallOfferBundle*>(card)) small->ScaleDownArrow();
    }
    for (size_t i = 1; i < cards.size(); ++i) {
        const Node card = cards[i]->node;
        MoveOnScreenTo(card, bundlesParent[i - 1].ScreenPosition(), seconds).SetEase(Ease::InOutBack);
        if (WaitsUnseen(i)) {
            card.SetActive(true);
            ScaleTo(card, 1, isSmall ? 2 * seconds : seconds).SetEase(Ease::InOutBack);
        }
        if (isSmall) co_await Seconds(seconds);
    }
}

}  // namespace nelka
