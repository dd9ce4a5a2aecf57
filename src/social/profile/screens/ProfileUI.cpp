/*
 * Decides while it is built what the top bar's picture does. Below the unlock level the button
 * only shows a tip. Otherwise a signed-in player's card is shown at once, and anyone else gets the
 * sign-in when the menu gives this object its turn. The card is drawn again after a profile
 * refresh and through the callbacks given to the screens opened here.
 */
#include "social/profile/screens/ProfileUI.h"

#include "core/EventBroker.h"
#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/overlay/TipCloser.h"
#include "home/menu/MenuPort.h"
#include "social/ReportAtLevel.h"
#include "social/profile/ProfileManager.h"
#include "social/profile/ProfileRules.h"
#include "social/profile/screens/Panel_Profile.h"
#include "social/profile/screens/Popup_SignIn.h"

namespace nelka {

// Level indexes start at 0, hence the + 1: for an unlock level of 10, index 8 is locked and index
// 9 is not.
ProfileUI::ProfileUI(MenuPort& menu)
    : isLocked(SaveAndLoadData::LevelIndex() + 1 < ProfileManager::ProfileUnlockAtLevel) {
    Attach<TipCloser>(tip);
    Child<TapButton>("profileButton").OnClick(*this, &ProfileUI::OnButtonPressed);
    node.Set("unlockLevel", ProfileManager::ProfileUnlockAtLevel);
    node.Set("locked", isLocked);
    if (isLocked) return;

    // The profile can also be edited from a clan's list of members.
    EventBroker::OnProfileRefresh.Add(*this, [this](int) { ShowAvatar(); });
    if (ServiceLocator::Find<ProfileManager>().PlayerSignedIn()) {
        // A locked frame has to go before the card is drawn with it.
        ProfileRules::DropLockedFrame();
        ShowAvatar();
    } else {
        menu.TakeTurn(*this, [this] { OpenOverlay<Popup_SignIn>().Setup(Guard([this] { ShowAvatar(); })); });
    }
}

void ProfileUI::OnButtonPressed() {
    ReportAtLevel("Profile", "ProfileBtnClick");
    if (isLocked) return tip.SetActive(true);
    OpenOverlay<Panel_Profile>().Setup(Guard([this] { ShowAvatar(); }));
}

}  // namespace nelka
