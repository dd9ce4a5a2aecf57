#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// The curtain that hides a change of scene: two tiled doors that shut, and a medallion that turns on them.
class Panel_GameLoading : public Panel {
public:
    void SetLoadingAnimationSpeed(double speed) { animator.SetSpeed(speed); }

private:
    Animator animator = Child<Animator>("animator");
};

}  // namespace nelka
