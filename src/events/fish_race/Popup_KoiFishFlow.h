#pragma once

#include "events/common/FlowPopup.h"

namespace nelka {

/// Explains the fish race.
class Popup_KoiFishFlow : public FlowPopup {
public:
    static constexpr auto wasShownKey = "KOI-FISH-FLOW-WAS-SHOWN";
};

}  // namespace nelka
