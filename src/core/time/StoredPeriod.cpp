#include "core/time/StoredPeriod.h"

#include "core/time/SetAhead.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

QDateTime StoredPeriod::End() const {
    const QDateTime end = DeviceStore::Load(key, QDateTime());
    const QDateTime givenAt = DeviceStore::Load(GivenAtKey(), QDateTime());
    if (!end.isValid() || !LiesTooFarAhead(givenAt)) return end;
    const QDateTime now = DeviceClock::Now();
    const QDateTime fromNow = now.addMSecs(std::max(givenAt.msecsTo(end), 0LL));
    Save(now, fromNow);
    return fromNow;
}

bool StoredPeriod::IsRunning() const {
    return End() > DeviceClock::Now();
}

void StoredPeriod::Extend(double minutes) const {
    const QDateTime now = DeviceClock::Now();
    Save(now, std::max(End(), now).addMSecs(qRound64(minutes * 60'000)));
}

void StoredPeriod::Save(const QDateTime& givenAt, const QDateTime& end) const {
    DeviceStore::Save(key, end);
    DeviceStore::Save(GivenAtKey(), givenAt);
}

}  // namespace nelka
