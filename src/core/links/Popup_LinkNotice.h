#pragma once

#include "core/links/LinkFallback.h"
#include "core/overlay/Overlay.h"

namespace nelka {

/// Says that a link did not open and shows the address that was copied instead. It closes by itself, after time
/// enough to read an address.
class Popup_LinkNotice : public Popup {
public:
    void Setup(const LinkNotice& notice) {
        message.SetText(notice.message);
        address.SetText(notice.address);
        After(4, [this] { Close(); });
    }

private:
    RtlLabel message = Child<RtlLabel>("message");
    /// Latin, left to right, as it is to be typed.
    Label address = Child<Label>("address");
};

}  // namespace nelka
