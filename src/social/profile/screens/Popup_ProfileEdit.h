#pragma once

#include "social/profile/AvatarView.h"
#include "social/profile/screens/ProfileChooser.h"
#include "social/profile/screens/ProfilePopup.h"

namespace nelka {

/// Lets the player try on avatars and frames, and leads to the rename. Only its submit button stores a choice.
class Popup_ProfileEdit : public ProfilePopup {
public:
    Popup_ProfileEdit();
    void Setup(std::function<void()> onClosed) { onPopupClosed = std::move(onClosed); }
    /// Asks first if something is chosen and not stored.
    void Close() override;

private:
    void ChangeTabState(ProfileEditTabState tab);
    void ShowPreview();
    void OnPressSubmit();

    ProfileChooser& chooser = Child<ProfileChooser>("chooser");
    const AvatarView preview = Child<AvatarView>("preview");
    const RtlLabel profileName = Child<RtlLabel>("profileName");
    ProfileEditTabState currentTab = ProfileEditTabState::ProfileFrame;
    int selectedAvatar = PlayerCard::Own().avatarIndex;
    int selectedFrame = PlayerCard::Own().frameIndex;
};

}  // namespace nelka
