#include "core/time/StoredPeriod.h"

#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

QDateTime StoredPeriod::End() const {
    return DeviceStore::Load(key, QDateTime());
}

bool StoredPeriod::IsRunning() const {
    return End() > DeviceClock::Now();
}

void StoredPeriod::Extend(double minutes) const {
    DeviceStore::Save(key, std::max(End(), DeviceClock::Now()).addMSecs(qRound64(minutes * 60'000)));
}

}  // namespace nelka
