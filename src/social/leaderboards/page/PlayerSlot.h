#pragma once

#include "engine/Behaviour.h"
#include "server/records/Rankings.h"
#include "social/profile/AvatarView.h"

namespace nelka {

/// One player's place on a leaderboard, with a button to report anyone but oneself.
class PlayerSlot : public Behaviour {
public:
    PlayerSlot();
    /// A record without a rank is that of a player who has not scored yet.
    void Setup(const LeaderboardRecord& record);

private:
    const AvatarView avatar = Child<AvatarView>("avatar");
    const RtlLabel profileName = Child<RtlLabel>("profileName");
    const Label cupCount = Child<Label>("cupCount");
    const Label rank = Child<Label>("rank");
    QString playerId;
};

}  // namespace nelka
