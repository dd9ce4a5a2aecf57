/*
 * Reads a server moment as Unix seconds when the JSON yields an unsigned 32-bit number, otherwise
 * as a date moved to the device's zone.
 */
#include "server/records/ServerTime.h"
#include "engine/Time.h"

namespace nelka {

void from_json(const Json& json, ServerTime& time) {
    const std::optional<quint32> unixSeconds = FromJson<quint32>(json);
    time = unixSeconds ? QDateTime::fromSecsSinceEpoch(*unixSeconds, DeviceClock::Zone())
                       : DeviceClock::InZone(ReadJson<QDateTime>(json));
}

void to_json(Json& json, const ServerTime& time) {
    json = ToJson<QDateTime>(time);
}

}  // namespace nelka
