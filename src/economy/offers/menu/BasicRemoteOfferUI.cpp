/*
 * Shows the button of the server's offer while that offer can be sold. The button starts hidden,
 * and below the unlock level it stays so. Otherwise StartSetup waits for the picture, then updates
 * the countdown once a second until the offer is no longer on sale.
 */
#include "economy/offers/menu/BasicRemoteOfferUI.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/offers/OffersEventManager.h"
#include "engine/Time.h"
#include "home/menu/MenuPort.h"

namespace nelka {

BasicRemoteOfferUI::BasicRemoteOfferUI() : offersEventManager(ServiceLocator::Find<OffersEventManager>()) {
    SetActive(false);
    if (!OffersEventManager::IsUnlocked()) return;
    Self<Button>().OnClick(*this, [this] {
        AudioManager::Play("TAP");
        OpenPopup();
    });
    // The flag is cleared only if the offer is ready, as && stops before the exchange otherwise. A
    // later menu can then still open the popup by itself.
    if (offersEventManager.TryGetRemoteOfferData() && std::exchange(offersEventManager.showRemoteOffer, false)) {
        After(0, [this] { MenuPort::Find()->TakeTurn(*this, [this] { OpenPopup(); }); });
    }
    StartSetup();
}

/// The offer is read anew at each tick: it can be bought through another door, and the server can replace it.
Task BasicRemoteOfferUI::StartSetup() {
    co_await Until([this] { return offersEventManager.TryGetRemoteOfferData().has_value(); });
    SetActive(true);
    for (std::optional<RemoteOfferData> offer;
         (offer = offersEventManager.TryGetRemoteOfferData()) && offer->IsOnSale();) {
        Self<Label>().SetText(CountdownText(DeviceClock::Now().secsTo(offer->endDate.GetDate()), true));
        co_await RealSeconds(1);
    }
    SetActive(false);
}

void BasicRemoteOfferUI::OpenPopup() {
    offersEventManager.TryShowRemoteOffer(Guard([this] { SetActive(false); }));
}

}  // namespace nelka
