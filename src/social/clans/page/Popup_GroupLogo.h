#pragma once

#include "core/EventBroker.h"
#include "social/clans/ChoicePopup.h"
#include "social/clans/ClanContent.h"

namespace nelka {

/// Picks the coat of arms of a new clan.
class Popup_GroupLogo : public ChoicePopup {
public:
    Popup_GroupLogo() {
        for (int index = 0; const ClanEmblem& icon : ClanContent::Get().Icons) {
            AddChoice("GroupIconButton", {{"picture", icon.picture}, {"color", QColor(icon.color)}},
                      [chosen = index++] { EventBroker::CallOnChangeGroupLogo(chosen); });
        }
    }
};

}  // namespace nelka
