/*
 * Sets the button pulsing whenever it is enabled, and stops it on a tap or 0.6 seconds later if
 * the run's flag is still set.
 */
#include "economy/offers/menu/SpecialOfferUI.h"

#include "core/startup/GameInitializer.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

SpecialOfferUI::SpecialOfferUI() {
    Self<Button>().OnClick(*this, [this] { Freeze(true); });
}

void SpecialOfferUI::OnEnable() {
    Freeze(false);
    After(0.6, [this] { ShowSpecialOffer(); });
}

void SpecialOfferUI::ShowSpecialOffer() {
    GameInitializer& game = GameInitializer::Instance();
    // If either condition fails, the button goes on pulsing until it is tapped.
    if (!game.showSpecialOffer || DeviceStore::KeyExists("SakuraOffer")) return;
    Freeze(true);
    game.showSpecialOffer = false;
}

}  // namespace nelka
