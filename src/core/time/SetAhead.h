#pragma once

#include "engine/Time.h"

namespace nelka {

/// A wait by the device's clock that lasts at most `longestSeconds` from its start, yet ends later than that from now,
/// began while the clock stood ahead. What waits on it is due now: else a clock put right would lock the player out
/// for as long as it had stood ahead.
inline bool EndsTooFarAhead(const QDateTime& end, qint64 longestSeconds) {
    return end.isValid() && end > DeviceClock::Now().addSecs(longestSeconds);
}

}  // namespace nelka
