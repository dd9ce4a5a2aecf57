#pragma once

#include "core/overlay/Overlay.h"
#include "play/powerups/PreBoosterType.h"

namespace nelka {

/// Shows what a booster does and offers it for coins. The purchase itself is its opener's.
class PopUp_BoosterShopping : public Popup {
public:
    PopUp_BoosterShopping();

    void Setup(PreBoosterType preBoosterType, int boosterNumber, int price, std::function<void()> onBuy);
    void Close() override;
};

}  // namespace nelka
