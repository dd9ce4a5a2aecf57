#include "economy/rewards/RewardReport.h"

#include "core/ServiceLocator.h"
#include "services/analytics/BIManager.h"

namespace nelka {

ResourceType ResourceTypeOf(BundleRewardType type) {
    using enum BundleRewardType;
    static const std::map<BundleRewardType, ResourceType> resources{
        {Shuffle, ResourceType::Shuffle},
        {Stash, ResourceType::Stash},
        {Undo, ResourceType::Undo},
        {Magnet, ResourceType::Magnet},
        {LTShuffle, ResourceType::ShuffleLT},
        {LTStash, ResourceType::StashLT},
        {LTUndo, ResourceType::UndoLT},
        {LTMagnet, ResourceType::MagnetLT},
        {Kite, ResourceType::Kite},
        {Spring, ResourceType::Spring},
        {ExtraSlot, ResourceType::ExtraSlot},
        {Multiple, ResourceType::Multiple},
        {InfiniteEnergy, ResourceType::InfiniteEnergy},
    };
    return resources.at(type);
}

void ReportItem(bool source, const BundleReward& reward, const QString& channel, const QString& itemID) {
    BIManager& analytics = ServiceLocator::Find<BIManager>();
    analytics.GameAnalyticsResource(source, ResourceTypeOf(reward.type), reward.amount, channel, itemID);
    analytics.FirebaseResource(source, ResourceTypeOf(reward.type), reward.amount, channel);
}

}  // namespace nelka
