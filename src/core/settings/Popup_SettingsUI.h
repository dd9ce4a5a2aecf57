#pragma once

#include "core/overlay/ClientCoordinator.h"
#include "core/settings/Popup_Settings.h"

namespace nelka {

/// Makes a button of the menu open the settings.
class Popup_SettingsUI : public Behaviour {
public:
    Popup_SettingsUI() { Self<Button>().OnClick(*this, &Popup_SettingsUI::OpenSettings); }

    void OpenSettings() { OpenOverlay<Popup_Settings>(); }
};

}  // namespace nelka
