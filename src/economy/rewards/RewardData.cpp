#include "economy/rewards/RewardData.h"

namespace nelka {

QString RewardData::GetIcon(BundleRewardType type) {
    // In the order of BundleRewardType, from Shuffle on.
    constexpr std::array names{"shuffle",   "stash",  "undo",       "infinite_energy", "coin",
                               "multiple",  "magnet", "lt_shuffle", "lt_stash",        "lt_undo",
                               "lt_magnet", "kite",   "spring",     "extra_slot"};
    static_assert(names.size() + 1 == EnumValues<BundleRewardType>().size());
    return IsKnownReward(type) ? QString("rewards/") + names[int(type) - 1] : QString();
}

}  // namespace nelka
