#pragma once

#include "core/audio/AudioManager.h"
#include "engine/Behaviour.h"

namespace nelka {

/// Makes a Toggle the switch of the music or of the effects.
class SliderTrunOn_Animation : public Behaviour {
public:
    /// `nameTarget` is one of AudioManager's two keys.
    explicit SliderTrunOn_Animation(QString nameTarget) : nameTarget(std::move(nameTarget)) {
        toggle.OnClick(*this, &SliderTrunOn_Animation::SwitchSliderButton);
    }

    void Check() { toggle.SetOn(!AudioManager::IsSwitchedOff(nameTarget)); }

    void SwitchSliderButton() {
        AudioManager::Flip(nameTarget);
        Check();
    }

private:
    void OnEnable() override { Check(); }

    const QString nameTarget;
    Toggle toggle = Self<Toggle>();
};

}  // namespace nelka
