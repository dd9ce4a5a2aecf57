/*
 * Converts between calendar fields and QDateTime, and checks time windows on plain date and time
 * pairs, so only GetDate applies the device's zone.
 */
#include "core/time/SerializableTime.h"
#include "engine/Time.h"

namespace nelka {
namespace {

/// Comparing these needs no look into the zone's rules, which matters for a schedule of a thousand windows.
using WallClock = std::pair<QDate, QTime>;

WallClock WallClockOf(const SerializableTime& time) {
    return {QDate(time.year, time.month, time.days), QTime(time.hour, time.min)};
}

// Qt marks impossible values invalid, such as 30 February or hour 24; a record left at its zeros
// fails too.
bool IsValid(const WallClock& time) {
    return time.first.isValid() && time.second.isValid();
}

}  // namespace

QDateTime SerializableTime::GetDate() const {
    const WallClock time = WallClockOf(*this);
    return IsValid(time) ? QDateTime(time.first, time.second, DeviceClock::Zone()) : QDateTime();
}

// Seconds are dropped: 10:15:59 is kept as 10:15.
void SerializableTime::SetDate(const QDateTime& date) {
    *this = {date.date().year(), date.date().month(), date.date().day(), date.time().hour(), date.time().minute()};
}

bool IsInWindow(const QDateTime& now, const SerializableTime& start, const SerializableTime& end) {
    const WallClock from = WallClockOf(start);
    const WallClock present{now.date(), now.time()};
    const WallClock to = WallClockOf(end);
    // Pairs compare by date, then by time. Both ends are excluded, so a window from 10:00 is still
    // shut at exactly 10:00:00.
    return IsValid(from) && IsValid(to) && from < present && present < to;
}

}  // namespace nelka
