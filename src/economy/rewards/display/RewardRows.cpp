/*
 * Builds reward cells row by row and keeps pointers to them for the pop-in and claim effects. Both
 * Show methods clear first and then add; AddCell is the one place where cells and rows are made.
 * `row` is the row being filled, and an empty `row` makes the next AddCell open a new one.
 */
#include "economy/rewards/display/RewardRows.h"

#include "economy/rewards/BundleData.h"

namespace nelka {

void RewardRows::Show(const RewardList& rewards) {
    Clear();
    for (const BundleReward& reward : rewards) Add(reward);
}

void RewardRows::Show(const BundleData& bundle) {
    Clear();
    const RewardList& rewards = bundle.rewards;
    // The number is clamped to the list: 5 with three rewards puts all three into the chest, and a
    // negative one puts in none.
    const auto chestEnd = rewards.begin() + std::clamp(bundle.ChestRewardNumber, 0, int(rewards.size()));
    // Without chest rewards there is no chest cell at all.
    if (chestEnd != rewards.begin()) AddCell().SetUpChest({rewards.begin(), chestEnd});
    if (node.Get("chestAlone").toBool()) BreakRow();
    std::for_each(chestEnd, rewards.end(), [this](const BundleReward& reward) { Add(reward); });
}

void RewardRows::Clear() {
    // The cells live in the nodes destroyed next, so their pointers must go as well.
    cells.clear();
    rows.DestroyChildren();
    // `row` would otherwise still name a destroyed row, and AddCell would try to fill it.
    BreakRow();
}

void RewardRows::Add(const BundleReward& reward) {
    if (IsKnownReward(reward.type)) AddCell().SetUp(reward);
}

SingleRewardPack& RewardRows::AddCell() {
    // With perRow at 3, the fourth cell finds three in the row and opens the next.
    if (!row || std::ssize(row.ChildNodes()) >= node.Get("perRow").toInt())
        row = Node::Instantiate("RewardRow", rows, {{"spacing", node.Get("spacing")}});
    const QVariantMap look{{"size", node.Get("cellSize")}, {"bare", node.Get("bare")}, {"tone", node.Get("tone")}};
    return *cells.emplace_back(&Attach<SingleRewardPack>(Node::Instantiate("SingleRewardPack", row, look)));
}

void RewardRows::PopIn(double delay) {
    for (SingleRewardPack* cell : cells) {
        // Hidden at once, so that no cell shows while it waits for its turn: by default they start
        // at 0.2, 0.28, 0.36 seconds and so on.
        cell->node.SetScale(0);
        ScaleTo(cell->node, 1, 0.35).SetEase(Ease::OutBack).SetDelay(delay);
        delay += 0.08;
    }
}

Task RewardRows::ClaimAll() {
    // The effects aren't awaited one by one; they run together, and a single wait covers them all.
    for (SingleRewardPack* cell : cells) cell->ClaimReward();
    co_await Seconds(SingleRewardPack::claimSeconds);
}

}  // namespace nelka
