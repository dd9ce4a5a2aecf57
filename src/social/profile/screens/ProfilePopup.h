#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// A profile screen, which tells whoever opened it when it closes, so that they can show what has changed.
class ProfilePopup : public Popup {
public:
    ProfilePopup();
    void Close() override;

protected:
    std::function<void()> onPopupClosed;
};

}  // namespace nelka
