#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Rewards a visit to the game's page on a social network: the first press opens the page, the second claims.
class Popup_Instagram : public Popup {
public:
    Popup_Instagram();

    /// Opens it once, for a player who has come far enough.
    static void ShowIfDue();

    /// The settings' button that led here is hidden when the reward has been taken.
    void Setup(const Node& settingsButton = {});

private:
    void OpenPage();
    void Claim();

    Node instagramButton;
    bool instaOpenned = false;
};

}  // namespace nelka
