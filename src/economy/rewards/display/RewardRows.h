#pragma once

#include "economy/rewards/display/SingleRewardPack.h"

namespace nelka {

struct BundleData;

/// Lays a list of rewards out as cells. A reward of an unknown type gets no cell.
///     RewardRows { objectName: "rewardRows"; cellSize: 160; perRow: 3 }
///     RewardRows& rewardRows = Child<RewardRows>("rewardRows");
class RewardRows : public Behaviour {
public:
    /// Both replace what was shown.
    void Show(const RewardList& rewards);
    /// The bundle's first ChestRewardNumber rewards share one chest cell.
    void Show(const BundleData& bundle);

    void Clear();
    void Add(const BundleReward& reward);
    /// A further cell for the caller to set up: `rows.AddCell().SetupGem(3)`.
    SingleRewardPack& AddCell();
    /// The next cell starts a new row. That happens by itself after `perRow` cells.
    void BreakRow() { row = {}; }

    const std::vector<SingleRewardPack*>& Cells() const { return cells; }
    /// The cells spring up one after the other.
    void PopIn(double delay = 0.2);
    /// Plays every cell's claim effect.
    Task ClaimAll();

private:
    const Node rows = Child<Node>("rows");
    Node row;
    std::vector<SingleRewardPack*> cells;
};

}  // namespace nelka
