/*
 * Shows the loading panel and the connection notification through ClientCoordinator itself, as one
 * needs extra opening arguments and the other is no overlay.
 */
#include "core/overlay/Notification_ConnectionWarning.h"
#include "core/scenes/Panel_GameLoading.h"
#include "gallery/Gallery.h"

namespace nelka {

GALLERY(Panel_GameLoading) {
    ClientCoordinator::Instance()->OpenOverlay<Panel_GameLoading>(true, true);
}

GALLERY(Notification_ConnectionWarning) {
    ClientCoordinator::Instance()->ShowNotification<Notification_ConnectionWarning>();
}

}  // namespace nelka
