/*
 * Carries a scheduled offer's popup from setup to completion. SetUp stores the window before
 * Build, so that derived popups can read it there, and the countdown closes the popup when the
 * window ends.
 */
#include "economy/offers/popups/OfferPopup.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/time/CountDown.h"
#include "economy/offers/OffersEventManager.h"

namespace nelka {

OfferPopup::OfferPopup() {
    closeButton.OnClick(*this, [this] {
        Close();
        AudioManager::Play("TAP");
    });
}

void OfferPopup::SetUp(const OffersEventData& window) {
    offer = window;
    const auto close = [this] { Close(); };
    CountDownTo(*this, Child<Label>("timerText"), offer.endDate.GetDate(), close, timerFormat);
    Build();
}

void OfferPopup::Complete() {
    auto& offers = ServiceLocator::Find<OffersEventManager>();
    // The setter overwrites, so the old count is read and raised here. With 3 allowed and 2 made,
    // 3 is saved, IsOnSale turns false and the home button is told to go.
    offers.OfferClaimAllRewardKey(offer.offerPanelType, offers.OffersAvaliablty(offer.offerPanelType) + 1);
    if (!OffersEventManager::IsOnSale(offer)) EventBroker::CallOnDeactivateOfferButton(int(offer.offerPanelType));
    Close();
}

void OfferPopup::CountOfBuyOfferAllowedText() {
    // With 3 allowed and 1 made, 2 remain. A number outside 1 to 3 leaves the label untouched.
    const int remaining =
        offer.avalibleNumber - ServiceLocator::Find<OffersEventManager>().OffersAvaliablty(offer.offerPanelType);
    const Label label = Child<Label>("countOfBuyOfferAllowedText");
    if (remaining == 1) label.SetText("فقط یک بار دیگه میتونی بخری");
    if (remaining == 2) label.SetText(QString("%1 بار دیگه میتونی بخری").arg(remaining));
    if (remaining == 3) label.SetText(QString("%1 بار میتونی بخری").arg(remaining));
}

}  // namespace nelka
