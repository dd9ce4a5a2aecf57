/*
 * Fills the home screen with buttons for the active offers, queues their popups once a run and
 * sets a reminder for the next start. Nothing of this happens before offers are unlocked.
 */
#include "economy/offers/menu/OffersUI.h"

#include "core/ServiceLocator.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/offers/menu/MultipleOffersUi.h"
#include "economy/offers/popups/OpenOffer.h"
#include "home/menu/MenuPort.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

void RemindOfStart(const OffersEventData& offer) {
    ServiceLocator::Find<NotificationManager>().RegistereEventsOffersNotification(
        offer.startDate.GetDate(), offer.notificationData.titleSart, offer.notificationData.textStart);
}

}  // namespace

/// A frame after the menu was made, so that the offers take their turns after the news and the gifts.
void OffersUI::Start() {
    if (OffersEventManager::IsUnlocked()) OpenOffersAtStart();
}

void OffersUI::OpenOffersAtStart() {
    auto& offerManager = ServiceLocator::Find<OffersEventManager>();
    // The flag is cleared even if no offer turns out to be on sale, so later menus create only
    // buttons.
    const bool opensPopups = std::exchange(offerManager.showOffers, false);
    for (const OffersEventData& offer : offerManager.GetActivePanels()) {
        // The active list keeps offers that have ended or been used up, so each is checked again
        // here.
        if (!OffersEventManager::IsOnSale(offer) || offer.offerPanelType == OfferPanelType::Popup_Chalange) continue;
        Instantiate<MultipleOffersUi>(node, offer);
        if (opensPopups) MenuPort::Find()->TakeTurn(*this, [offer] { OpenOffer(offer); });
    }
    if (const OffersEventData* next = offerManager.NextOffer()) RemindOfStart(*next);
}

}  // namespace nelka
