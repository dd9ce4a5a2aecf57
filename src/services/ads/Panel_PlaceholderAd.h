#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// What the desktop shows in place of a rewarded video: a few seconds that the player can sit through or cut short.
class Panel_PlaceholderAd : public Panel {
public:
    static constexpr int lengthSeconds = 5;

    /// Opens in front of everything. `ended` is called once it is gone, however that came about.
    static void Play(std::function<void(bool watched)> ended);

    Panel_PlaceholderAd();

private:
    Task Run();
    void OnDestroy() override;

    std::function<void(bool)> ended;
    bool watched = false;

    Label timerText = Child<Label>("timerText");
    Slider progressBar = Child<Slider>("progressBar");
    Button closeButton = Child<Button>("closeButton");
};

}  // namespace nelka
