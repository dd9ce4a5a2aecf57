#pragma once

#include "core/EventBroker.h"
#include "engine/Persian.h"
#include "social/clans/ChoicePopup.h"
#include "social/clans/ClanContent.h"

namespace nelka {

/// Picks the city of a new clan.
class Popup_LocationTag : public ChoicePopup {
public:
    /// Seven rows of three fill the list.
    Popup_LocationTag() : ChoicePopup(21) {
        for (const QString& city : ClanContent::Get().Cities) {
            AddChoice("CityButton", {{"text", Extention::ToFixFarsi(city)}},
                      [city] { EventBroker::CallOnSetLocationText(city); });
        }
    }
};

}  // namespace nelka
