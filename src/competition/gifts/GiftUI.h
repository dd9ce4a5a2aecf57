#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class GiftManager;
class MenuPort;

/// Opens the gift and announcement popups at the menu. It has no look of its own.
class GiftUI : public Behaviour {
public:
    explicit GiftUI(MenuPort& menu);

private:
    /// For a game that was killed between a code's verdict and its claim.
    void ShowUnclaimedGifts();
    void ShowPublicGifts();
    void CheckDeveloperAnnouncement();

    GiftManager& giftManager;
};

}  // namespace nelka
