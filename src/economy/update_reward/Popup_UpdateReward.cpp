/*
 * Hands over the update gift in two stages. Setup has the manager credit it and lists what was
 * granted; the claim button then makes the powerup packs, runs the callback and closes. Setup must
 * come first, because it fills the `rewards` that the claim reads.
 */
#include "economy/update_reward/Popup_UpdateReward.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/startup/GameInitializer.h"
#include "economy/rewards/display/RewardRows.h"
#include "economy/update_reward/UpdateRewardManager.h"

namespace nelka {

Popup_UpdateReward::Popup_UpdateReward() {
    Child<Button>("claimButton").OnClick(*this, &Popup_UpdateReward::OnClaimButtonPress);
}

void Popup_UpdateReward::Setup(std::function<void()> showWonRewards) {
    this->showWonRewards = std::move(showWonRewards);
    rewards = ServiceLocator::Find<UpdateRewardManager>().GrantReward();
    RewardRows& rewardRows = Child<RewardRows>("rewardRows");
    rewardRows.Show(rewards);
    rewardRows.PopIn();
}

void Popup_UpdateReward::OnClaimButtonPress() {
    // Another tap during closing would make the packs and run the callback again.
    if (IsClosing()) return;
    AudioManager::PlaySound_Tap();
    for (const auto& [type, amount] : rewards) {
        // Other rewards get no pack here; they were credited in Setup like the rest.
        if (type != BundleRewardType::Shuffle && type != BundleRewardType::Stash) continue;
        GameInitializer::Instance().levelChestBundlesWon.CreatePowerupPack(amount, PowerupOf(type));
    }
    if (showWonRewards) showWonRewards();
    Close();
}

}  // namespace nelka
