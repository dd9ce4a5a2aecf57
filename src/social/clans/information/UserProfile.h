#pragma once

#include "engine/Behaviour.h"
#include "social/clans/ClanRules.h"

namespace nelka {

/// One player in a clan's list, as an outsider sees them. A tap opens their profile.
class UserProfile : public Behaviour {
public:
    /// What the row shows from the start: it is made in this state, so that a long list lays itself out once.
    static QVariantMap Look(const ClanMember& member, int rank);

    explicit UserProfile(ClanMember member);

protected:
    const ClanMember member;
};

}  // namespace nelka
