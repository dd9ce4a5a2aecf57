/*
 * Loads the prize tables once and translates between a rank reward, its board and its rank. The
 * arithmetic rests on the order of `LeaderboardRewardType`: `none` is 0, the weekly ranks are 1 to
 * 3 and the monthly ranks 4 to 6.
 */
#include "social/leaderboards/LeaderboardData.h"

#include "engine/Assets.h"
#include "engine/Failure.h"
#include "engine/Json.h"

namespace nelka {

const LeaderboardData& LeaderboardData::Get() {
    static const LeaderboardData data = LoadContent<LeaderboardData>("leaderboard.json");
    return data;
}

RewardList LeaderboardData::PrizeOf(LeaderboardType board, qint64 rank) const {
    // Ranks count from 1 and the list from 0, so rank 2 reads entry 1. The upper bound matches the
    // list size that `Check` demands.
    if (board == LeaderboardType::Global || rank < 1 || rank > leaderCount) return {};
    return (board == LeaderboardType::Weekly ? top3WeaklyReward : top3MonthlyReward)[rank - 1].rewards;
}

RewardList LeaderboardData::PrizeOf(LeaderboardRewardType reward, int times) const {
    // `none` yields rank 0 and so an empty prize. The amounts are multiplied in a copy, which
    // leaves the shared content as loaded.
    RewardList prize = PrizeOf(BoardOf(reward), RankOf(reward));
    for (BundleReward& item : prize) item.amount *= times;
    return prize;
}

void LeaderboardData::Check() const {
    for (const auto* prizes : {&top3WeaklyReward, &top3MonthlyReward}) {
        if (prizes->size() != leaderCount) throw Failure("a board needs exactly three prizes");
        for (const BundleData& prize : *prizes) {
            // `Popup_LeaderboardReward` reads the first item as the coin amount.
            if (prize.rewards.empty() || prize.rewards.front().type != BundleRewardType::Coin) {
                throw Failure("a prize must begin with its coins");
            }
        }
    }
}

LeaderboardRewardType RankRewardNamed(const QString& key) {
    for (const LeaderboardRewardType reward : EnumValues<LeaderboardRewardType>()) {
        if (key == EnumName(reward) || key == QString::number(int(reward))) return reward;
    }
    return LeaderboardRewardType::none;
}

LeaderboardType BoardOf(LeaderboardRewardType reward) {
    return int(reward) <= LeaderboardData::leaderCount ? LeaderboardType::Weekly : LeaderboardType::Monthly;
}

int RankOf(LeaderboardRewardType reward) {
    // Reward 5 gives (5 - 1) % 3 + 1 = 2, the second place of the monthly board.
    return (int(reward) - 1) % LeaderboardData::leaderCount + 1;
}

QString RankRewardTitle(LeaderboardRewardType reward) {
    return BoardOf(reward) == LeaderboardType::Weekly ? "جایزه رده‌بندی هفتگی"
                                                      : "جایزه رده‌بندی ماهانه";
}

}  // namespace nelka
