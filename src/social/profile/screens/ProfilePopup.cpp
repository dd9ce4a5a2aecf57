/*
 * Ends a profile screen and then tells its opener, skipping both if the screen is already closing.
 */
#include "social/profile/screens/ProfilePopup.h"

#include "core/Call.h"
#include "core/audio/TapButton.h"

namespace nelka {

ProfilePopup::ProfilePopup() {
    Child<TapButton>("closeButton").OnClick(*this, [this] { Close(); });
}

void ProfilePopup::Close() {
    if (IsClosing()) return;
    Popup::Close();
    Call(onPopupClosed);
}

}  // namespace nelka
