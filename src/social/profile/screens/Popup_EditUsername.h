#pragma once

#include "social/profile/screens/NameField.h"
#include "social/profile/screens/ProfilePopup.h"

namespace nelka {

/// Renames the player: once for free, and then for coins.
class Popup_EditUsername : public ProfilePopup {
public:
    void Setup(std::function<void()> onClosed);

private:
    void Submit();

    const NameField userNameInputField = Child<NameField>("userNameInputField");
};

}  // namespace nelka
