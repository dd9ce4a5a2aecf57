#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A message that closes by itself after as many seconds as its opener says.
class Popup_TimedMessage : public Popup {
public:
    void Setup(const QString& message, double delay) {
        messageTXT.SetText(message);
        After(delay, [this] { Close(); });
    }

private:
    RtlLabel messageTXT = Child<RtlLabel>("messageTXT");
};

}  // namespace nelka
