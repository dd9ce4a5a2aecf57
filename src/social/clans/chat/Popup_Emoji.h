#pragma once

#include "social/clans/ChoicePopup.h"

namespace nelka {

/// Picks an emoji and sends it to the chat.
class Popup_Emoji : public ChoicePopup {
public:
    Popup_Emoji();
};

}  // namespace nelka
