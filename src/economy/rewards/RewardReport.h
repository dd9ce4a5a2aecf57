#pragma once

#include "economy/rewards/BundleReward.h"
#include "services/analytics/ResourceType.h"

namespace nelka {

/// What analytics calls a reward other than coins.
ResourceType ResourceTypeOf(BundleRewardType type);

/// Tells both analytics services that such a reward was gained (`source`) or used up.
void ReportItem(bool source, const BundleReward& reward, const QString& channel, const QString& itemID = {});

}  // namespace nelka
