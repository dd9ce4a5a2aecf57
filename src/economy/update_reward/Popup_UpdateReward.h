#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

/// Thanks the player for updating the game.
class Popup_UpdateReward : public Popup {
public:
    Popup_UpdateReward();

    /// Grants the gift at once. After the claim button, `showWonRewards` flies the hand-over bundle home.
    void Setup(std::function<void()> showWonRewards = {});
    void OnClaimButtonPress();

private:
    RewardList rewards;
    std::function<void()> showWonRewards;
};

}  // namespace nelka
