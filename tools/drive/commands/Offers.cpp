#include "core/overlay/ClientCoordinator.h"
#include "drive/Command.h"
#include "drive/WayOut.h"
#include "engine/Time.h"
#include "server/save/PimloSave.h"

namespace nelka::drive {

/// The first three days lie behind such a player. Set the key to null to have them begin.
PLAYER_SETUP(Offers) {
    PimloSave::Save("WELCOME-OFFER-END-DATE", DeviceClock::Now().addDays(-1));
}

/// Buys and claims whatever the open offer puts forward, until it closes.
DRIVE_COMMAND(take_offer) {
    game.Run({"until purchaseButton"});
    const Weak<Overlay> offer = ClientCoordinator::Instance()->GetFocusedOverlay();
    const auto tapOn = [&](Driver&) { TapFirstOf(game, {"purchaseButton"}, offer->node); };
    Persist(game, tapOn, [&] { return !offer; });
}

}  // namespace nelka::drive
