#include "economy/offers/popups/OpenOffer.h"

#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/offers/popups/Popup_Buy1Get2.h"
#include "economy/offers/popups/Popup_OnePackOffer.h"
#include "economy/offers/popups/Popup_SpecialOffer.h"
#include "economy/offers/popups/Popup_TrueAndTreasured.h"
#include "economy/offers/popups/SlidingOfferPopups.h"
#include "engine/Time.h"
#include "services/notifications/NotificationManager.h"

namespace nelka {
namespace {

/// A second popup of a kind would be built from the same markers, and give the same free bundles again.
template <class T>
void Open(const OffersEventData& offer) {
    const auto isSame = [](const Overlay* overlay) { return typeid(*overlay) == typeid(T); };
    if (std::ranges::none_of(ClientCoordinator::Instance()->Overlays(), isSame)) OpenOverlay<T>().SetUp(offer);
}

using Kind = OfferPanelType;

/// The challenge is a live event with a popup of its own.
const std::map<Kind, void (*)(const OffersEventData&)> openers{
    {Kind::Popup_MultipleOffers, Open<Popup_MultipleOffers>},
    {Kind::Popup_OneTimeOffer, Open<Popup_OneTimeOffer>},
    {Kind::Popup_TrueAndTreasured, Open<Popup_TrueAndTreasured>},
    {Kind::Popup_SpecialOffer, Open<Popup_SpecialOffer>},
    {Kind::Popup_Buy1Get2, Open<Popup_Buy1Get2>},
    {Kind::Popup_EndlessOffer3Packs, Open<Popup_EndlessOffer3Packs>},
    {Kind::Popup_EndlessOffer6Packs, Open<Popup_EndlessOffer6Packs>},
    {Kind::Popup_OnePackOffer, Open<Popup_OnePackOffer>},
    {Kind::WelcomeOffer, Open<Popup_WelcomeOffer>},
    {Kind::WelcomeRolling, Open<Popup_WelcomeRolling>},
    {Kind::Popup_EndlessOffer3Packs_High_Value, Open<Popup_EndlessOffer3Packs_High_Value>},
    {Kind::Popup_Buy1Get2_High_Value, Open<Popup_Buy1Get2_High_Value>},
    {Kind::Popup_SpecialOffer_High_Value, Open<Popup_SpecialOffer_High_Value>},
    {Kind::Popup_Fly, Open<Popup_Fly>},
    {Kind::Popup_Dizi, Open<Popup_Dizi>},
};

void RemindOfLastHours(const OffersEventData& offer) {
    const QDateTime time = offer.endDate.GetDate().addSecs(-2 * 3600);
    if (time <= DeviceClock::Now()) return;
    ServiceLocator::Find<NotificationManager>().RegisterEventsOffersLast2HourNotification(
        time, offer.notificationData.titleLast2H, offer.notificationData.textLast2H);
}

}  // namespace

void OpenOffer(const OffersEventData& offer) {
    const auto opener = openers.find(offer.offerPanelType);
    if (opener == openers.end() || !OffersEventManager::IsOnSale(offer)) return;
    opener->second(offer);
    if (offer.offerPanelType == Kind::Popup_TrueAndTreasured) RemindOfLastHours(offer);
}

}  // namespace nelka
