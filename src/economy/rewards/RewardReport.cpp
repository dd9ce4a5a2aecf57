/*
 * Books one gain or use of an item with both analytics services, under the name from its table
 * row.
 */
#include "economy/rewards/RewardReport.h"

#include "core/ServiceLocator.h"
#include "economy/rewards/RewardTypes.h"
#include "services/analytics/BIManager.h"

namespace nelka {

ResourceType ResourceTypeOf(BundleRewardType type) {
    // Throws std::bad_optional_access for None and unknown numbers, whose row has no resource, so
    // callers filter those out first, as AddRewards does.
    return KindOf(type).resource.value();
}

void ReportItem(bool source, const BundleReward& reward, const QString& channel, const QString& itemID) {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    // Only this service gets the itemID.
    analytics.GameAnalyticsResource(source, ResourceTypeOf(reward.type), reward.amount, channel, itemID);
    analytics.FirebaseResource(source, ResourceTypeOf(reward.type), reward.amount, channel);
}

}  // namespace nelka
