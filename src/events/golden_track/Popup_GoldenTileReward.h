#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Holds up a prize of the golden-tile track until the player takes it. The track grants it as this closes.
class Popup_GoldenTileReward : public Popup {
public:
    Popup_GoldenTileReward() {
        Child<Button>("collectButton").OnClick(*this, [this] { Close(); });
    }

    void Setup(const QString& picture, const QString& amountText) {
        Child<Image>("iconReward").SetPicture(picture);
        Child<Label>("rewardAmountInPanelText").SetText(amountText);
    }
};

}  // namespace nelka
