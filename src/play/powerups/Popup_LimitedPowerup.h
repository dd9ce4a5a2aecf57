#pragma once

#include "core/overlay/Overlay.h"
#include "play/powerups/Powerups.h"

namespace nelka {

/// Announces the limited-time power-ups that began outside a level. When it is closed, each flies to its button.
class Popup_LimitedPowerup : public Popup {
public:
    /// Its period runs, and the player has not been told.
    static bool IsDue(Powerups type);

    void Setup(const Node& powerupButtons);
    /// Lets the icons fly first.
    void Close() override;

private:
    Task PowerupsMoveAnime();
    Task Fly(Powerups type, Node icon);

    Node buttons;
    std::vector<std::pair<Powerups, Node>> goldenIcons;
    bool isFlying = false;
};

}  // namespace nelka
