#pragma once

#include "core/IService.h"
#include "economy/rewards/BundleReward.h"

namespace nelka {

/// Turns rewards into coins, power-ups, boosters and periods.
class RewardManager : public IService {
public:
    /// `ResourceString` is the channel that the wallet and analytics book a free pack under. A paid pack is booked
    /// nowhere: the purchase service reports it as revenue.
    void AddRewards(const RewardList& bundleReward, const QString& ResourceString, bool isFreePack = true);
};

}  // namespace nelka
