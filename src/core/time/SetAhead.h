#pragma once

#include "engine/Time.h"

namespace nelka {

/// Whether a moment stored by the device's clock lies later than it can be: more than `longestAheadSeconds` after
/// `now`. A moment that marks when something happened can lie no later than now (0); the end of a wait, at most the
/// wait's whole length; a refill's start, at most a whole refill. One further ahead was stored while the clock stood
/// ahead, and must not hold the player for as long as it had stood ahead once the clock is right again: a wait that
/// ends there is due now, a window that began there is over, a period given there lasts from now.
inline bool LiesTooFarAhead(const QDateTime& moment, qint64 longestAheadSeconds = 0,
                            const QDateTime& now = DeviceClock::Now()) {
    return moment.isValid() && moment > now.addSecs(longestAheadSeconds);
}

/// When something happened, as stored; one stored while the device's clock stood ahead reads as never.
inline QDateTime StampOrNever(const QDateTime& stamp) {
    return LiesTooFarAhead(stamp) ? QDateTime() : stamp;
}

}  // namespace nelka
