#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class MenuPort;

/// The home screen's button for inviting friends, there until the last step is reached. It opens the invite popup by
/// itself once a run.
class ReferralUI : public Behaviour {
public:
    explicit ReferralUI(MenuPort& menu);

private:
    void SetupUi();
    void OnButtonClick();

    const Label progressText = Child<Label>("progressText");
};

}  // namespace nelka
