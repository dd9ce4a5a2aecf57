/*
 * Shows the rewards that Setup is given and holds them until the claim button is tapped. Only then
 * does ClaimReward close the popup, tell the caller and have RewardManager grant them as a free
 * pack.
 */
#include "economy/rewards/display/Popup_Reward.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "economy/rewards/RewardManager.h"

namespace nelka {

Popup_Reward::Popup_Reward() {
    Child<Button>("claimButton").OnClick(*this, &Popup_Reward::ClaimReward);
}

void Popup_Reward::Setup(RewardList rewards, const QString& rewardInfo, QString resourceType,
                         std::function<void()> onRewardClaim) {
    // The parameter hides the member and is moved from here, so the code below has to read
    // this->rewards.
    this->rewards = std::move(rewards);
    this->resourceType = std::move(resourceType);
    this->onRewardClaim = std::move(onRewardClaim);
    infoText.SetText(rewardInfo);

    // Five rewards split into two and three. A single one keeps a row length of 1, which its index
    // 0 never reaches, so no break follows.
    const size_t firstRowLength = std::max<size_t>(1, this->rewards.size() / 2);
    rewardRows.Clear();
    for (size_t index = 0; index < this->rewards.size(); ++index) {
        if (index == firstRowLength) rewardRows.BreakRow();
        rewardRows.Add(this->rewards[index]);
    }
    rewardRows.PopIn();
}

void Popup_Reward::ClaimReward() {
    // A second tap while the popup closes would grant the rewards again.
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    Close();
    // Runs before the grant, so the callback can't count on the rewards being there yet.
    if (onRewardClaim) onRewardClaim();
    ServiceLocator::Find<RewardManager>().AddRewards(rewards, resourceType);
}

}  // namespace nelka
