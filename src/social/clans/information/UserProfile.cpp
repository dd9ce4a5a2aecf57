#include "social/clans/information/UserProfile.h"

#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "social/profile/AvatarView.h"
#include "social/profile/screens/Panel_Profile.h"

namespace nelka {

UserProfile::UserProfile(ClanMember listed, int rank) : member(std::move(listed)) {
    Child<Label>("playerRank").SetNumber(rank);
    Child<AvatarView>("playerAvatar").Show(member.player);
    Child<RtlLabel>("playerName").SetText(member.player.name);
    Child<Label>("playerScore").SetNumber(member.player.levelNumber);
    memberState.SetText(ClanRules::IsOfficer(member.state) ? "مدیر" : "");
    node.Set("isSelf", member.player.isSelf);
    Self<TapButton>().OnClick(*this, [this] { OpenOverlayOnTop<Panel_Profile>().Setup(member.player); });
}

}  // namespace nelka
