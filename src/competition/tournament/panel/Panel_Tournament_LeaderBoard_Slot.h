#pragma once

#include "economy/rewards/BundleReward.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

struct LeaderboardRecord;

/// One player in the tournament's ranking, with a chest on the ranks that win a prize.
class Panel_Tournament_LeaderBoard_Slot : public Behaviour {
public:
    void Setup(const LeaderboardRecord& record, bool isOwn);
    const RewardList& Prize() const { return prize; }

    const Button chest = Child<Button>("prizeChest");

private:
    const Image profileImage = Child<Image>("profileImage");
    const Image frame = Child<Image>("frame");
    const RtlLabel profileName = Child<RtlLabel>("profileName");
    const Label cupCount = Child<Label>("cupCount");
    const Label rank = Child<Label>("rank");
    RewardList prize;
};

}  // namespace nelka
