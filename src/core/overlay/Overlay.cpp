/*
 * Leads both forms of Close into one path that marks the overlay as closing, raises its shield and
 * hands the rest to ClientCoordinator.
 */
#include "core/overlay/Overlay.h"

#include "core/overlay/ClientCoordinator.h"
#include "engine/Log.h"

namespace nelka {

Overlay::Overlay() {
    if (node.Has("closeWithBackButton")) closeWithBackButton = node.Get("closeWithBackButton").toBool();
}

void Overlay::Close() {
    BeginClose({});
}

void Overlay::Close(std::function<void()> onClosed) {
    BeginClose(std::move(onClosed));
}

void Overlay::BeginClose(std::function<void()> onClosed) {
    // Tests and sets the flag in one step. A repeated close is only logged, and its onClosed is
    // dropped without running.
    if (std::exchange(isClosing, true)) return Log::Info("multiple close");
    shield.Set("inFront", true);
    if (node.Has("closing")) node.Set("closing", true);
    if (ClientCoordinator* const coordinator = ClientCoordinator::Instance())
        coordinator->CloseOverlay(*this, std::move(onClosed));
}

}  // namespace nelka
