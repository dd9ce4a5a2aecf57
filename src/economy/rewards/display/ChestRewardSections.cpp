/*
 * Deals a chest's rewards out over the containers found at construction, with one index running on
 * through all of them.
 */
#include "economy/rewards/display/ChestRewardSections.h"

#include "economy/rewards/display/RewardRows.h"

namespace nelka {

ChestRewardSections::ChestRewardSections() {
    for (const Node& section : node.FindAll("section")) {
        sections.push_back({section, &Attach<RewardRows>(section.Find("rewardRows"))});
    }
}

void ChestRewardSections::Show(int count, const std::function<void(SingleRewardPack&, int)>& setUp, int perSection) {
    int reward = 0;
    for (const auto& [section, rows] : sections) {
        rows->Clear();
        // Five rewards at three each: the first container takes 0 to 2, the second 3 and 4, and a
        // third gets an empty range and is hidden.
        const int end = std::min(count, reward + perSection);
        section.SetActive(reward < end);
        for (; reward < end; ++reward) setUp(rows->AddCell(), reward);
    }
}

}  // namespace nelka
