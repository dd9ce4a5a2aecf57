#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

/// Asks a newcomer whether a friend has given them a code.
class Popup_ReferralQuestionMsg : public Popup {
public:
    void Setup(std::function<void()> onYes, std::function<void()> onNo = {});
};

}  // namespace nelka
