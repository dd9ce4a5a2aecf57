#pragma once

#include "core/IService.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

/// Thanks the player with a gift, once for each newer version installed.
class UpdateRewardManager : public IService {
public:
    /// A level index.
    static constexpr int unlockAtLevel = 2;

    void SaveTheLatestClientVersionCode();
    int LoadTheLatestClientVersionCode() const;
    int ClaimCount() const;

    bool IsRewardDue() const;
    /// Grants the gift and records the running version. Returns what was granted.
    RewardList GrantReward();

private:
    void Report(const QString& step) const;
};

}  // namespace nelka
