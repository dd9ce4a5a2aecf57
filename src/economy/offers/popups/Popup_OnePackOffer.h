#pragma once

#include "economy/offers/cards/OfferCards.h"
#include "economy/offers/popups/Popup_ParentForEvents.h"

namespace nelka {

/// One card at a time, up to three times a window. It closes after each claim; the next opening counts the completion.
class Popup_OnePackOffer : public Popup_ParentForEvents {
    void InstantiateBunldes() override {
        CountOfBuyOfferAllowedText();
        const std::vector<OffersBundleData> unclaimed = chain.Unclaimed();
        if (unclaimed.empty()) return;
        AddCard<OnePackRewardBundle>(unclaimed.front());
        node.Set("background", unclaimed.front().offersSpritesData.bgPopup);
    }
    void ReopenPopupAfterClaimABundle() override { Close(); }
};

}  // namespace nelka
