/*
 * Lets choices be tried out in selectedAvatar and selectedFrame, which start from the stored
 * profile and are written back only by OnPressSubmit. ChangeTabState ties the chooser to one of
 * the two, and each pick redraws the preview. Close compares both with the stored profile and asks
 * through Popup_ProfileQuit when they differ.
 */
#include "social/profile/screens/Popup_ProfileEdit.h"

#include "core/EventBroker.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "social/ReportAtLevel.h"
#include "social/profile/ProfileManager.h"
#include "social/profile/screens/Popup_EditUsername.h"
#include "social/profile/screens/Popup_ProfileQuit.h"

namespace nelka {

Popup_ProfileEdit::Popup_ProfileEdit() {
    using enum ProfileEditTabState;
    Child<TapButton>("avatarTabButton").OnClick(*this, [this] { ChangeTabState(ProfilePicuture); });
    Child<TapButton>("frameTabButton").OnClick(*this, [this] { ChangeTabState(ProfileFrame); });
    Child<TapButton>("submitButton").OnClick(*this, &Popup_ProfileEdit::OnPressSubmit);
    Child<TapButton>("editNameButton").OnClick(*this, [this] {
        OpenOverlayOnTop<Popup_EditUsername>().Setup(Guard([this] { ShowPreview(); }));
    });
    // currentTab starts as ProfileFrame, so this first call is a real change; with equal values
    // ChangeTabState would return before setting up the chooser.
    ChangeTabState(ProfilePicuture);
    ShowPreview();
}

void Popup_ProfileEdit::ChangeTabState(ProfileEditTabState tab) {
    if (std::exchange(currentTab, tab) == tab) return;
    node.Set("currentTab", int(tab));
    int& selected = tab == ProfileEditTabState::ProfileFrame ? selectedFrame : selectedAvatar;
    // The reference is bound to a member, not to a local, so the capture stays valid after this
    // method returns, for as long as the popup lives.
    chooser.Setup(tab, selected, [this, &selected](int index) {
        selected = index;
        ShowPreview();
        Punch(preview, 0.1);
    });
}

void Popup_ProfileEdit::ShowPreview() {
    preview.Show(selectedAvatar, selectedFrame);
    profileName.SetText(PlayerCard::Own().name);
}

void Popup_ProfileEdit::OnPressSubmit() {
    ProfileManager& profile = ServiceLocator::Find<ProfileManager>();
    // Only a changed index is stored and reported, as each setter starts an upload.
    if (selectedAvatar != profile.AvatarIndex()) {
        profile.SetAvatarIndex(selectedAvatar);
        ReportAtLevel("Profile", "Avatar Change", QString::number(selectedAvatar));
    }
    if (selectedFrame != profile.FrameIndex()) {
        profile.SetFrameIndex(selectedFrame);
        ReportAtLevel("Profile", "Frame Change", QString::number(selectedFrame));
    }
    EventBroker::CallOnProfileRefresh(selectedAvatar);
    EventBroker::CallOnFrameRefresh(selectedFrame);
    // Calls the base method, since this class's own Close is the one that may ask about unsaved
    // choices.
    ProfilePopup::Close();
}

void Popup_ProfileEdit::Close() {
    const PlayerCard stored = PlayerCard::Own();
    if (selectedAvatar == stored.avatarIndex && selectedFrame == stored.frameIndex) return ProfilePopup::Close();
    // A popup already on its way out must not ask again.
    if (IsClosing()) return;
    OpenOverlayOnTop<Popup_ProfileQuit>().Setup(Guard([this] { OnPressSubmit(); }),
                                                Guard([this] { ProfilePopup::Close(); }));
}

}  // namespace nelka
