#pragma once

#include "core/EventBroker.h"
#include "social/clans/ChoicePopup.h"
#include "social/clans/ClanContent.h"

namespace nelka {

/// Picks the city of a new clan.
class Popup_LocationTag : public ChoicePopup {
public:
    Popup_LocationTag() {
        for (const QString& city : ClanContent::Get().Cities)
            AddChoice("CityButton", {{"text", city}}, [city] { EventBroker::CallOnSetLocationText(city); });
    }
};

}  // namespace nelka
