#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class RewardRows;
class SingleRewardPack;

/// Where a chest's rewards stay on show beside it: a column of containers, three rewards to each.
///     ChestRewardSections { objectName: "rewardSections"; containers: 2; tone: Theme.purple }
/// A container without rewards is hidden; rewards beyond the last container are not shown.
class ChestRewardSections : public Behaviour {
public:
    static constexpr int perContainer = 3;

    ChestRewardSections();

    /// Makes a cell for each of `count` rewards that has a place, in order, and hands it to `setUp` with the
    /// reward's index. A container takes `perSection` of them.
    void Show(int count, const std::function<void(SingleRewardPack&, int)>& setUp, int perSection = perContainer);

private:
    struct Section {
        Node node;
        RewardRows* rows;
    };
    std::vector<Section> sections;
};

}  // namespace nelka
