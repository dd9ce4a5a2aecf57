/*
 * Queues power-up packs for the home screen; a negative amount or a missing type is logged and
 * dropped, while 0 is queued.
 */
#include "economy/rewards/RewardBundle.h"

#include "engine/Log.h"

namespace nelka {

void RewardBundle::CreatePowerupPack(int amount, Powerups type, bool isLimitedTime) {
    if (amount < 0 || type == Powerups::None) return Log::Error("amount is less than 0 or type is none");
    _powerupPacks.push_back({amount, type, isLimitedTime});
}

}  // namespace nelka
