#pragma once

#include "core/overlay/Overlay.h"
#include "economy/rewards/display/RewardRows.h"

namespace nelka {

/// Hands the player a list of rewards. It can be left only by claiming them.
class Popup_Reward : public Popup {
public:
    Popup_Reward();

    /// `resourceType` is the channel that the rewards are booked under.
    void Setup(RewardList rewards, const QString& rewardInfo, QString resourceType,
               std::function<void()> onRewardClaim = {});
    void ClaimReward();

private:
    void OnEnable() override { rewardRows.PopIn(); }

    RewardRows& rewardRows = Child<RewardRows>("rewardRows");
    const Label infoText = Child<Label>("infoText");

    RewardList rewards;
    QString resourceType;
    std::function<void()> onRewardClaim;
};

}  // namespace nelka
