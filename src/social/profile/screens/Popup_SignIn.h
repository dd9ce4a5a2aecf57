#pragma once

#include "social/profile/screens/NameField.h"
#include "social/profile/screens/ProfilePopup.h"

namespace nelka {

/// Asks a player who has reached the rankings for a name, and then for an avatar. Closing it at any step signs in.
class Popup_SignIn : public ProfilePopup {
public:
    Popup_SignIn();
    void Setup(std::function<void()> onClosed);
    void Close() override;

private:
    void SaveUsername();
    void SaveAvatar();

    const NameField userNameInputField = Child<NameField>("userNameInputField");
    int selectedAvatar = 0;
};

}  // namespace nelka
