#pragma once

#include "core/overlay/Overlay.h"
#include "core/time/CountDown.h"
#include "economy/offers/OfferData.h"

namespace nelka {

/// What the popups of all scheduled offers share: the countdown that closes them, and the count of completions.
class OfferPopup : public Popup {
public:
    OfferPopup();

    void SetUp(const OffersEventData& window);

protected:
    /// Shows the offer as the store has it now.
    virtual void Build() = 0;

    /// Counts one completion and closes. The last one takes the offer's button off the home screen.
    void Complete();
    void CountOfBuyOfferAllowedText();

    OffersEventData offer;
    CountdownFormat timerFormat = FullCountdownText;
    const Button closeButton = Child<Button>("closeButton");
};

}  // namespace nelka
