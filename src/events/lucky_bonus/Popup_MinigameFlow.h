#pragma once

#include "events/common/FlowPopup.h"

namespace nelka {

/// Explains the lucky bonus.
class Popup_MinigameFlow : public FlowPopup {
public:
    static constexpr auto wasShownKey = "MINIGAME-FLOW-WAS-SHOWN";
};

}  // namespace nelka
