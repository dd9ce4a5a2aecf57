#pragma once

#include "social/clans/information/UserProfile.h"

namespace nelka {

/// One player in the list of the viewer's own clan, with the lives they have given and what the viewer may do to them.
class ClanMemberProfile : public UserProfile {
public:
    /// As a viewer of that role sees the member: only the buttons that they may use are made.
    static QVariantMap Look(const ClanMember& member, int rank, GroupState viewerState);

    using UserProfile::UserProfile;

    /// `onChanged` runs once the server has changed this member's role or removed them.
    void Setup(const QString& groupId, GroupState viewerState, std::function<void()> onChanged);
};

}  // namespace nelka
