/*
 * Decides whether an update gift is due and grants it, with a version code and a claim count kept
 * in the device store. A gift is due when the recorded code is older than the running one.
 * Granting records the running code, which makes IsRewardDue false until a newer version runs.
 */
#include "economy/update_reward/UpdateRewardManager.h"

#include "core/ServiceLocator.h"
#include "core/startup/GameInitializer.h"
#include "economy/rewards/BundleData.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Assets.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

const QString versionKey = "SAVE-THE-CURRENT-VERSION-CODE";
const QString claimCountKey = "UPDATE-REWARD-CLAIM-COUNT";

int RunningVersionCode() {
    return GameInitializer::Instance().gameData.clientVersionCode;
}

}  // namespace

void UpdateRewardManager::SaveTheLatestClientVersionCode() {
    DeviceStore::Save(versionKey, RunningVersionCode());
}

int UpdateRewardManager::LoadTheLatestClientVersionCode() const {
    // A device without a record reads as up to date, so it gets no gift until a version has been
    // saved and a newer one runs.
    return DeviceStore::Load(versionKey, RunningVersionCode());
}

int UpdateRewardManager::ClaimCount() const {
    return DeviceStore::Load(claimCountKey, 0);
}

bool UpdateRewardManager::IsRewardDue() const {
    const int recorded = LoadTheLatestClientVersionCode();
    // With 40 recorded and 42 running the gift is due from level index 2 on; a recorded 0 never
    // counts as an older version.
    return recorded != 0 && recorded < RunningVersionCode() && SaveAndLoadData::LevelIndex() >= unlockAtLevel;
}

RewardList UpdateRewardManager::GrantReward() {
    const RewardList rewards = LoadContent<BundleData>("update_reward.json").rewards;
    // Report reads the stored claim count, so its place matters: for the first gift "Open" carries
    // 0 and "Claim", sent after the count is saved, carries 1.
    Report("Open");
    ServiceLocator::Find<RewardManager>().AddRewards(rewards, "Others");
    SaveTheLatestClientVersionCode();
    DeviceStore::Save(claimCountKey, ClaimCount() + 1);
    Report("Claim");
    return rewards;
}

void UpdateRewardManager::Report(const QString& step) const {
    // The level is sent as index + 1, so index 2 is reported as 3.
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("Special_Reward", "Update_Reward", step,
                                                          QString::number(ClaimCount()),
                                                          QString::number(SaveAndLoadData::LevelIndex() + 1));
}

}  // namespace nelka
