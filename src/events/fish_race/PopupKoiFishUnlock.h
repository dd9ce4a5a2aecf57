#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Invites the player to the first fish race.
class PopupKoiFishUnlock : public Popup {
public:
    PopupKoiFishUnlock();

    /// The trusted time must be known.
    void SetUp();
    void Close() override;

private:
    void OpenPanelKoiFish();

    const Label timerText = Child<Label>("timerText");
    SoleTask countdown;
};

}  // namespace nelka
