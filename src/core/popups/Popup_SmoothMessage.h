#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A short message that closes by itself.
class Popup_SmoothMessage : public Popup {
public:
    void Setup(const QString& message) {
        text.SetText(Extention::ToFixFarsi(message));
        After(2.5, [this] { Close(); });
    }

    /// For developers: smaller, and shown for longer.
    void SetupDev(const QString& message) {
        text.SetText(message);
        text.Set("size", 35);
        After(4, [this] { Close(); });
    }

private:
    Label text = Child<Label>("text");
};

}  // namespace nelka
