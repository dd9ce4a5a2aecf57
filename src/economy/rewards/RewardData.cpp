/*
 * Builds a picture's path from the type's table row: LTUndo gives "rewards/lt_undo".
 */
#include "economy/rewards/RewardData.h"

#include "economy/rewards/RewardTypes.h"

namespace nelka {

QString RewardData::GetIcon(BundleRewardType type) {
    return IsKnownReward(type) ? QString("rewards/") + KindOf(type).picture : QString();
}

}  // namespace nelka
