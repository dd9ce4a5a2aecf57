#pragma once

#include "economy/rewards/BundleData.h"
#include "server/records/Rankings.h"

namespace nelka {

/// What the server owes the first three of a week or a month. It stores them under these names.
enum class LeaderboardRewardType {
    none,
    weekly_leaderboard_reward_rank1,
    weekly_leaderboard_reward_rank2,
    weekly_leaderboard_reward_rank3,
    monthly_leaderboard_reward_rank1,
    monthly_leaderboard_reward_rank2,
    monthly_leaderboard_reward_rank3
};
NELKA_ENUM(LeaderboardRewardType, none, weekly_leaderboard_reward_rank1, weekly_leaderboard_reward_rank2,
           weekly_leaderboard_reward_rank3, monthly_leaderboard_reward_rank1, monthly_leaderboard_reward_rank2,
           monthly_leaderboard_reward_rank3)

/// The prizes of the weekly and the monthly board, first place first. Each begins with its coins.
struct LeaderboardData {
    static constexpr int leaderCount = 3;

    std::vector<BundleData> top3WeaklyReward;
    std::vector<BundleData> top3MonthlyReward;

    /// Read once from content/leaderboard.json.
    static const LeaderboardData& Get();

    /// Empty on the all-time board and below the leaders.
    RewardList PrizeOf(LeaderboardType board, qint64 rank) const;
    /// The prize of a reward that was won so many times.
    RewardList PrizeOf(LeaderboardRewardType reward, int times) const;

    void Check() const;
};
NELKA_RECORD(LeaderboardData, top3WeaklyReward, top3MonthlyReward)

/// By its name or its number; `none` for any other text.
LeaderboardRewardType RankRewardNamed(const QString& key);
LeaderboardType BoardOf(LeaderboardRewardType reward);
int RankOf(LeaderboardRewardType reward);
QString RankRewardTitle(LeaderboardRewardType reward);

}  // namespace nelka
