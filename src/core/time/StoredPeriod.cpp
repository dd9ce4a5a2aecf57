#include "core/time/StoredPeriod.h"

#include "core/time/SetAhead.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

/// The longest that one reward gives: a tournament's first place wins a day of infinite hearts.
constexpr qint64 longestGrantMSecs = 24 * 3600'000LL;
/// No stack of rewards comes near a year: a whole season pass gives less than a day of infinite hearts, and a year
/// would take more than seven hundred of the shop's longest bundle.
constexpr qint64 longestStackSeconds = 365 * 86400LL;

}  // namespace

QDateTime StoredPeriod::End() const {
    const QDateTime end = DeviceStore::Load(key, QDateTime());
    const QDateTime givenAt = DeviceStore::Load(GivenAtKey(), QDateTime());
    if (!end.isValid()) return end;
    if (LiesTooFarAhead(givenAt)) return KeepFromNow(std::max(givenAt.msecsTo(end), 0LL));
    // Left by a build that kept no moment of the grant, while the clock stood far ahead.
    if (LiesTooFarAhead(end, longestStackSeconds)) return KeepFromNow(longestGrantMSecs);
    return end;
}

bool StoredPeriod::IsRunning() const {
    return End() > DeviceClock::Now();
}

void StoredPeriod::Extend(double minutes) const {
    const QDateTime now = DeviceClock::Now();
    Save(now, std::max(End(), now).addMSecs(qRound64(minutes * 60'000)));
}

QDateTime StoredPeriod::KeepFromNow(qint64 msecs) const {
    const QDateTime now = DeviceClock::Now();
    const QDateTime fromNow = now.addMSecs(msecs);
    Save(now, fromNow);
    return fromNow;
}

void StoredPeriod::Save(const QDateTime& givenAt, const QDateTime& end) const {
    DeviceStore::Save(key, end);
    DeviceStore::Save(GivenAtKey(), givenAt);
}

}  // namespace nelka
