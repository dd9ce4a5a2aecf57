#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Asks whether to keep a new avatar or frame that the player is about to walk away from.
class Popup_ProfileQuit : public Popup {
public:
    /// Neither runs if the player goes back to choosing.
    void Setup(std::function<void()> onSave, std::function<void()> onDiscard);
};

}  // namespace nelka
