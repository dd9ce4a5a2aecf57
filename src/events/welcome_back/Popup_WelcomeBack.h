#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Offers the welcome-back gift until its window ends. Closed unclaimed, it returns with the next home screen.
class Popup_WelcomeBack : public Popup {
public:
    Popup_WelcomeBack();

    void Setup();

private:
    void OnClaimButtonPress();
    void Expire();

    const Label timerText = Child<Label>("timerText");
    SoleTask countdown;
};

}  // namespace nelka
