#pragma once

#include "core/overlay/Overlay.h"
#include "social/leaderboards/LeaderboardData.h"

namespace nelka {

enum class OverallStats { None, LeaderbaordClaim };
NELKA_ENUM(OverallStats, None, LeaderbaordClaim)

/// Congratulates a winner and pays the coins of one rank reward. The menu offers these rewards through Popup_Reward
/// instead, which pays the whole prize.
class Popup_LeaderboardReward : public Popup {
public:
    Popup_LeaderboardReward();
    void Setup(LeaderboardRewardType rewardType, int winCounts);

private:
    void ClaimReward();
    QString RankText() const;

    LeaderboardRewardType rewardType = LeaderboardRewardType::weekly_leaderboard_reward_rank1;
    int winCounts = 1;
};

}  // namespace nelka
