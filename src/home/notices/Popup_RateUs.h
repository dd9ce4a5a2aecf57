#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Asks for a rating, and sends a satisfied player on to the game's page in the store.
class Popup_RateUs : public Popup {
public:
    Popup_RateUs();

    /// The player has been sent to the store, and is not asked again.
    static bool HasRated();

private:
    void SetStar(int newRate);
    Task submit();
    void OpenRateUsPanel();

    const std::vector<Button> stars = Children<Button>("star");
    const Button submitButton = Child<Button>("submitButton");
    int rate = 0;
};

}  // namespace nelka
