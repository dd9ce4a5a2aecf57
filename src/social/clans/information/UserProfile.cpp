/*
 * Builds the plain row of a member list and opens the player's profile when it is tapped.
 * ClanMemberProfile starts from the same Look and adds to it, and inherits the tap from this
 * constructor.
 */
#include "social/clans/information/UserProfile.h"

#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "social/profile/AvatarData.h"
#include "social/profile/screens/Panel_Profile.h"

namespace nelka {

QVariantMap UserProfile::Look(const ClanMember& member, int rank) {
    const PlayerCard& player = member.player;
    const AvatarData& avatars = AvatarData::Get();
    return {{"rank", Extention::ToFixFarsi(rank)},
            {"face", avatars.AvatarAt(player.avatarIndex)},
            {"faceFrame", avatars.FrameAt(player.frameIndex).sprite},
            {"playerName", player.name},
            {"level", Extention::ToFixFarsi(player.levelNumber)},
            {"role", ClanRules::IsOfficer(member.state) ? "مدیر" : ""},
            {"isSelf", player.isSelf}};
}

// The row owns its member, because the tap can come after the list it was built from is gone.
UserProfile::UserProfile(ClanMember listed) : member(std::move(listed)) {
    Self<TapButton>().OnClick(*this, [this] { OpenOverlayOnTop<Panel_Profile>().Setup(member.player); });
}

}  // namespace nelka
