#pragma once

#include "core/audio/AudioManager.h"
#include "engine/Widgets.h"

namespace nelka {

/// A button that plays the tap sound before it acts.
class TapButton : public Button {
public:
    void OnClick(const Owner& owner, std::function<void()> action) const {
        Button::OnClick(owner, [action = std::move(action)] {
            AudioManager::PlaySound_Tap();
            action();
        });
    }

    template <class T, class Base>
    void OnClick(T& owner, void (Base::*method)()) const {
        OnClick(owner, [&owner, method] { (owner.*method)(); });
    }
};

}  // namespace nelka
