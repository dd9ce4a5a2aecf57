#include "core/overlay/ClientCoordinator.h"
#include "drive/Command.h"
#include "drive/Finder.h"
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
    const auto tapUntilClosed = [&] {
        if (!offer) return true;
        const std::vector<Node> buttons = TappableNodes(offer->node);
        const auto button = std::ranges::find(buttons, "purchaseButton", &Node::Name);
        if (button != buttons.end()) game.Tap(button->ScreenPosition());
        game.Wait(0.3);
        return false;
    };
    game.WaitUntil("the offer's end", tapUntilClosed);
}

}  // namespace nelka::drive
