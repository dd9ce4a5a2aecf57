#pragma once

#include "economy/rewards/display/RewardRows.h"
#include "social/leaderboards/page/PlayerSlot.h"

namespace nelka {

/// One of the three leaders, on their step of the podium, with a chest that shows what the place wins.
class LeaderBoardTop3 : public PlayerSlot {
public:
    LeaderBoardTop3();
    using PlayerSlot::Setup;
    void Setup(const LeaderboardRecord& record, LeaderboardType leaderboardType);

private:
    void ShowPrize();

    const Node rewardInfoBox = Child<Node>("rewardInfoBox");
    RewardRows& rewardRows = Child<RewardRows>("rewardRows");
    LeaderboardType currentLeaderboardType = LeaderboardType::Weekly;
};

}  // namespace nelka
