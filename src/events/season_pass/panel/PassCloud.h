#pragma once

#include "economy/rewards/BundleReward.h"
#include "engine/Behaviour.h"

namespace nelka {

/// The pass panel's one speech bubble: a remark, the contents of a chest, or both. Any touch closes it.
class PassCloud : public Behaviour {
public:
    PassCloud();

    void Show(const Node& target, const QString& remark, const RewardList& contents = {});

private:
    const Label cloudInfoText = Child<Label>("cloudInfoText");
    const Node cloudRewards = Child<Node>("cloudRewards");
};

/// The shaped amount of a reward of the pass. In the cloud, hours are written closer.
QString PassAmountText(const BundleReward& reward, bool inCloud = false);

}  // namespace nelka
