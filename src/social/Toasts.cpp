/*
 * Opens a Popup_SmoothMessage on top of other overlays; the connection failure is one fixed
 * message.
 */
#include "social/Toasts.h"

#include "core/overlay/ClientCoordinator.h"
#include "core/popups/Popup_SmoothMessage.h"

namespace nelka {

void ShowShortMessage(const QString& message) {
    OpenOverlayOnTop<Popup_SmoothMessage>().Setup(message);
}

void ShowConnectionFailure() {
    ShowShortMessage("اتصال به سرور برقرار نشد");
}

}  // namespace nelka
