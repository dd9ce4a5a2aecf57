#include "engine/Time.h"

#include <QTimeZone>
#include <ctime>

#include "engine/Loop.h"

namespace nelka {
namespace {

Loop::Clocks& Clocks() {
    return Loop::Current().clocks;
}

}  // namespace

double Time::DeltaTime() {
    return Clocks().gameDelta;
}
double Time::RealDeltaTime() {
    return Clocks().realDelta;
}
double Time::GameTime() {
    return Clocks().game;
}
double Time::RealTime() {
    return Clocks().real;
}
qint64 Time::FrameCount() {
    return Clocks().frame;
}
void Time::SetScale(double scale) {
    Clocks().scale = scale;
}

qint64 DeviceClock::UnixMilliseconds() {
    if (!Loop::Exists() || !Clocks().simulatedEpochMs) return QDateTime::currentMSecsSinceEpoch();
    return *Clocks().simulatedEpochMs + qRound64(Clocks().real * 1000);
}

QDateTime DeviceClock::Now() {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds());
}
QDateTime DeviceClock::UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC);
}
QString DeviceClock::ZoneName() {
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

void DeviceClock::Simulate(const QDateTime& time) {
    Clocks().simulatedEpochMs = time.toMSecsSinceEpoch() - qRound64(Clocks().real * 1000);
}

void DeviceClock::SetZone(const QString& name) {
    qputenv("TZ", name.toUtf8());
    tzset();
}

}  // namespace nelka
