#pragma once

#include "engine/Behaviour.h"
#include "social/clans/ClanRules.h"

namespace nelka {

/// One player in a clan's list, as an outsider sees them. A tap opens their profile.
class UserProfile : public Behaviour {
public:
    UserProfile(ClanMember member, int rank);

protected:
    const ClanMember member;
    const Label memberState = Child<Label>("memberState");
};

}  // namespace nelka
