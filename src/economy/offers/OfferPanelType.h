#pragma once

#include "engine/Record.h"

namespace nelka {

/// The kinds of timed offer. The names are store keys, and the names of their files in content/offers.
enum class OfferPanelType {
    Popup_MultipleOffers,
    Popup_OneTimeOffer,
    Popup_TrueAndTreasured,
    Popup_SpecialOffer,
    Popup_Buy1Get2,
    Popup_EndlessOffer3Packs,
    Popup_EndlessOffer6Packs,
    Popup_Chalange,
    Popup_OnePackOffer,
    WelcomeOffer,
    WelcomeRolling,
    Popup_EndlessOffer3Packs_High_Value,
    Popup_Buy1Get2_High_Value,
    Popup_SpecialOffer_High_Value,
    Popup_Fly,
    Popup_Dizi
};
NELKA_ENUM(OfferPanelType, Popup_MultipleOffers, Popup_OneTimeOffer, Popup_TrueAndTreasured, Popup_SpecialOffer,
           Popup_Buy1Get2, Popup_EndlessOffer3Packs, Popup_EndlessOffer6Packs, Popup_Chalange, Popup_OnePackOffer,
           WelcomeOffer, WelcomeRolling, Popup_EndlessOffer3Packs_High_Value, Popup_Buy1Get2_High_Value,
           Popup_SpecialOffer_High_Value, Popup_Fly, Popup_Dizi)

/// How often an offer can be completed in one window.
constexpr int AllowedCompletions(OfferPanelType kind) {
    using enum OfferPanelType;
    return kind == Popup_TrueAndTreasured || kind == Popup_OnePackOffer || kind == Popup_Dizi ? 3 : 1;
}

}  // namespace nelka
