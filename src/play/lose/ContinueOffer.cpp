/*
 * Prices the continue after a lost level and adds boosters only from the fifth failure on.
 */
#include "play/lose/ContinueOffer.h"

#include <algorithm>

#include "play/powerups/PowerupManager.h"

namespace nelka {

ContinueOffer ContinueOffer::ForLevel(int levelIndex, int attempts, int hosts) {
    constexpr int kiteFromAttempt = 5;
    constexpr int springFromAttempt = 6;
    constexpr int mostKites = 5;

    ContinueOffer offer = Plain(attempts > 0);
    if (levelIndex < PowerupManager::onloseBoostersUnlockLevel || attempts < kiteFromAttempt || hosts < 1) return offer;
    // One host stays free of kites. With hosts enough, 5 or 6 attempts give 1 kite, 8 give 3, and
    // 10 or more give 5.
    offer.kiteCount = std::min(std::clamp(attempts - kiteFromAttempt, 1, mostKites), hosts - 1);
    offer.springCount = attempts >= springFromAttempt ? 1 : 0;
    return offer;
}

}  // namespace nelka
