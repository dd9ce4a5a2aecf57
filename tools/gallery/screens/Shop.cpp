/*
 * Draws the shop, the golden reserve and the timed offers. Offers kept in the game are built by
 * hand with an end date ahead of the device clock, while the server's own offer is shown by
 * starting the game at a date when it runs. Entries that change server content do so before the
 * screen reads it. One macro turns each offer kind into an entry.
 */
#include "economy/golden_reserve/GoldenReserveManager.h"
#include "economy/golden_reserve/Popup_GoldenReserve.h"
#include "economy/offers/OffersEventManager.h"
#include "economy/offers/popups/OpenOffer.h"
#include "economy/offers/popups/Popup_ParentForEvents.h"
#include "economy/shop/Panel_Shop.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "gallery/Gallery.h"

namespace nelka {
namespace {

/// The server's offer of the season, in its days.
void ShowRemoteOffer(drive::Driver& game) {
    // Both clocks move before start, so the device and the server agree on the date when the offer
    // is looked up.
    game.Run({"player 20", "clock both 2026-12-21T20:00:00", "start", "dismiss"});
    ServiceLocator::Find<OffersEventManager>().TryShowRemoteOffer();
}

// The allowed number of completions comes from the kind itself, so each popup gets a count that
// fits it.
void ShowOffer(OfferPanelType kind) {
    OffersEventData offer{.offerPanelType = kind, .avalibleNumber = AllowedCompletions(kind)};
    // 200,000 seconds is 2 days, 7 hours, 33 minutes and 20 seconds, which gives the countdown
    // days as well as hours to show.
    offer.endDate.SetDate(DeviceClock::Now().addSecs(200'000));
    OpenOffer(offer);
}

// Coins go in before the popup opens, so it is drawn with them already counted.
void ShowReserve(int coins) {
    ServiceLocator::Find<GoldenReserveManager>().AddCoin(coins);
    OpenOverlay<Popup_GoldenReserve>();
}

}  // namespace

GALLERY(Panel_Shop) {
    OpenOverlay<Panel_Shop>();
}

GALLERY(Panel_Shop_Sale) {
    Json catalogue = LoadContent<Json>("server/storage/shop/variant1_shop.json");
    // The sale ends 100,000 seconds after the server's time, about 1 day and 4 hours, and is
    // written in milliseconds. Server time is used because the date is part of the server's
    // catalogue.
    catalogue["sale_end_date"] = game.ServerTime().addSecs(100'000).toMSecsSinceEpoch();
    game.Run("server put shop/default_shop " + ToJsonText(catalogue));
    OpenOverlay<Panel_Shop>();
}

GALLERY(Panel_Shop_More) {
    OpenOverlay<Panel_Shop>();
    // The button is revealed before it is tapped, as it may lie outside the visible part of the
    // list.
    game.Run({"wait 1", "reveal showMoreButton", "tap showMoreButton"});
}

GALLERY(Popup_GoldenReserve) {
    ShowReserve(180);
}

GALLERY(Popup_GoldenReserve_Full) {
    // Taking the manager's own limit keeps this picture full if the limit changes.
    ShowReserve(GoldenReserveManager::UpperLimit);
}

GALLERY_FROM_SCRATCH(Popup_BasicRemoteOffer) {
    ShowRemoteOffer(game);
}

/// The operators' offer text has no cap on the server.
GALLERY_FROM_SCRATCH(Popup_BasicRemoteOffer_Long) {
    Json offer = ParseJsonOrThrow(Assets::Read("content/server/storage/remote_offer/basic_offer.json"));
    offer["infoText"] = gallery::LongText(1000);
    // Must come before ShowRemoteOffer, which starts the game; the long text has to be on the
    // server by then.
    game.Run("server put remote_offer/basic_offer " + ToJsonText(offer));
    ShowRemoteOffer(game);
}

GALLERY_LEAVES_OUT(Popup_ParentForEvents, "the base of the offers that are chains of cards, drawn in their entries");

// The entry's name and the offer kind are separate arguments because they can differ:
// OFFER_GALLERY(Popup_WelcomeOffer, WelcomeOffer) makes the entry Popup_WelcomeOffer, which calls
// ShowOffer(OfferPanelType::WelcomeOffer).
#define OFFER_GALLERY(popup, kind)       \
    GALLERY(popup) {                     \
        ShowOffer(OfferPanelType::kind); \
    }

OFFER_GALLERY(Popup_MultipleOffers, Popup_MultipleOffers)
OFFER_GALLERY(Popup_OneTimeOffer, Popup_OneTimeOffer)
OFFER_GALLERY(Popup_TrueAndTreasured, Popup_TrueAndTreasured)
OFFER_GALLERY(Popup_SpecialOffer, Popup_SpecialOffer)
OFFER_GALLERY(Popup_Buy1Get2, Popup_Buy1Get2)
OFFER_GALLERY(Popup_EndlessOffer3Packs, Popup_EndlessOffer3Packs)
OFFER_GALLERY(Popup_EndlessOffer6Packs, Popup_EndlessOffer6Packs)
OFFER_GALLERY(Popup_OnePackOffer, Popup_OnePackOffer)
OFFER_GALLERY(Popup_EndlessOffer3Packs_High_Value, Popup_EndlessOffer3Packs_High_Value)
OFFER_GALLERY(Popup_Buy1Get2_High_Value, Popup_Buy1Get2_High_Value)
OFFER_GALLERY(Popup_SpecialOffer_High_Value, Popup_SpecialOffer_High_Value)
OFFER_GALLERY(Popup_Fly, Popup_Fly)
OFFER_GALLERY(Popup_Dizi, Popup_Dizi)
OFFER_GALLERY(Popup_WelcomeOffer, WelcomeOffer)
OFFER_GALLERY(Popup_WelcomeRolling, WelcomeRolling)

}  // namespace nelka
