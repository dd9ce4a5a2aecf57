#pragma once

#include "events/common/FlowPopup.h"

namespace nelka {

/// Explains the season pass.
class Popup_TavoPassFlow : public FlowPopup {
public:
    Popup_TavoPassFlow();
    void Close() override;
};

}  // namespace nelka
