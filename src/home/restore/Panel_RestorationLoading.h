#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Keeps the player company while an account is restored.
class Panel_RestorationLoading : public Panel {
public:
    Panel_RestorationLoading();

    /// Nelka comes in; then her words and the bar appear.
    Task PlayIntro();
    void SetRestorationLoadingProgress(const QString& info, double current, double max);

private:
    Task Fill(double target, double max);

    const Animator nelka = Child<Animator>("nelka");
    const Slider progressBar = Child<Slider>("progressBar");
    const Label progressInfoText = Child<Label>("progressInfoText");
    double filled = 0;
    SoleTask filling;
};

}  // namespace nelka
