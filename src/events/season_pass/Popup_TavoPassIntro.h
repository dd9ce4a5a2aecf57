#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Announces a season, until the player has started it.
class Popup_TavoPassIntro : public Popup {
public:
    Popup_TavoPassIntro();

    void SetUp();
    void StartButton();
    void Close() override { Close({}); }
    void Close(std::function<void()> onClosed) override;

private:
    Task CountDownOnceBegun();

    const Label timerText = Child<Label>("timerText");
    const Image bannerIcon = Child<Image>("bannerIcon");
};

}  // namespace nelka
