#pragma once

#include "economy/rewards/BundleReward.h"
#include "social/rankings/RankingRow.h"

namespace nelka {

/// One player in the tournament's ranking, with a chest on the ranks that win a prize.
class Panel_Tournament_LeaderBoard_Slot : public RankingRow {
public:
    void Setup(const LeaderboardRecord& record) override;
    RewardList Prize() const;

    const Button chest = Child<Button>("prizeChest");
};

}  // namespace nelka
