#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The home screen's part in the app-update reward: it shows nothing itself, and opens the popup when a gift is due.
class UpdateRewardUi : public Behaviour {
public:
    /// `showWonRewards` flies the hand-over bundle home; it ends with this node.
    explicit UpdateRewardUi(std::function<void()> showWonRewards);
};

}  // namespace nelka
