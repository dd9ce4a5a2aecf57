/*
 * Dresses a home button for one offer and ties it to three events: a tap opens the offer, while
 * the end of the countdown or a notice that its kind is used up hides the button.
 */
#include "economy/offers/menu/MultipleOffersUi.h"

#include "core/EventBroker.h"
#include "core/audio/AudioManager.h"
#include "core/time/CountDown.h"
#include "economy/offers/OfferBundles.h"
#include "economy/offers/OfferData.h"
#include "economy/offers/menu/SpecialOfferUI.h"
#include "economy/offers/popups/OpenOffer.h"

namespace nelka {

MultipleOffersUi::MultipleOffersUi(const OffersEventData& offer) {
    const OfferPanelType kind = offer.offerPanelType;
    node.Set("icon", OfferBundles::Of(kind).icon);
    node.SetName(EnumName(kind) + "Button");
    if (kind == OfferPanelType::Popup_SpecialOffer) Attach<SpecialOfferUI>(node);

    // The offer is captured by value, because the reference may not last until the tap.
    Self<Button>().OnClick(*this, [offer] {
        AudioManager::Play("TAP");
        OpenOffer(offer);
    });
    EventBroker::OnDeactivateOfferButton.Add(*this, [this, kind](int usedUp) {
        if (usedUp == int(kind)) SetActive(false);
    });
    CountDownTo(*this, Child<Label>("timerText"), offer.endDate.GetDate(), [this] { SetActive(false); });
}

}  // namespace nelka
