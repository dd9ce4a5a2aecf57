/*
 * Takes a name and then an avatar from the player, reporting each step. A valid name is stored at
 * once and sets the node's step to 1; the avatar is stored only when its button is pressed, which
 * also closes the popup. Closing marks the player as signed in and then tells the opener.
 */
#include "social/profile/screens/Popup_SignIn.h"

#include "core/audio/TapButton.h"
#include "social/ReportAtLevel.h"
#include "social/profile/ProfileManager.h"
#include "social/profile/ProfileRules.h"
#include "social/profile/screens/ProfileChooser.h"

namespace nelka {

Popup_SignIn::Popup_SignIn() {
    Child<TapButton>("saveNameButton").OnClick(*this, &Popup_SignIn::SaveUsername);
    Child<TapButton>("saveAvatarButton").OnClick(*this, &Popup_SignIn::SaveAvatar);
    // No item is marked at first and selectedAvatar is 0 until a tap, so saving without a choice
    // stores avatar 0.
    Child<ProfileChooser>("chooser").Setup(ProfileEditTabState::ProfilePicuture, {}, [this](int index) {
        selectedAvatar = index;
        node.Set("avatar", AvatarData::Get().AvatarAt(index));
    });
}

void Popup_SignIn::Setup(std::function<void()> onClosed) {
    onPopupClosed = std::move(onClosed);
    ReportAtLevel("Profile", "Flow", "Step1 Get Username");
    ProfileRules::DrawRandomProfile();
}

void Popup_SignIn::SaveUsername() {
    const std::optional<QString> name = userNameInputField.ValidName();
    if (!name) return;
    ServiceLocator::Find<ProfileManager>().SetProfileName(*name);
    ReportAtLevel("Profile", "Flow", "Step2 Saved Username");
    node.Set("step", 1);
    ReportAtLevel("Profile", "Flow", "Step3 Get Avatar");
}

void Popup_SignIn::SaveAvatar() {
    ServiceLocator::Find<ProfileManager>().SetAvatarIndex(selectedAvatar);
    ReportAtLevel("Profile", "Flow", "Step4 Saved Avatar");
    Close();
}

void Popup_SignIn::Close() {
    // This comes before the base call, which runs onPopupClosed, so that the opener already finds
    // the player signed in.
    ServiceLocator::Find<ProfileManager>().SetPlayerSignedIn(true);
    ProfilePopup::Close();
}

}  // namespace nelka
