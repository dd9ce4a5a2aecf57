#pragma once

#include "engine/Behaviour.h"
#include "social/profile/AvatarView.h"

namespace nelka {

class MenuPort;

/// The player's picture in the top bar. It opens their profile, and offers the sign-in once that is unlocked.
class ProfileUI : public Behaviour {
public:
    explicit ProfileUI(MenuPort& menu);

private:
    void OnButtonPressed();
    void ShowAvatar() { avatar.Show(PlayerCard::Own()); }

    const AvatarView avatar = Child<AvatarView>("avatar");
    const Node tip = Child<Node>("tip");
    const bool isLocked;
};

}  // namespace nelka
