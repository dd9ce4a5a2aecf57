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
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Zone());
}
QDateTime DeviceClock::UtcNow() {
    return QDateTime::fromMSecsSinceEpoch(UnixMilliseconds(), Qt::UTC);
}
QString DeviceClock::ZoneName() {
    return QString::fromUtf8(QTimeZone::systemTimeZoneId());
}

QTimeZone DeviceClock::Zone() {
    // The system names its zone in TZ, or else in a file that the game reads once.
    static QByteArray variable;
    static QTimeZone zone;
    if (const QByteArray now = qgetenv("TZ"); !zone.isValid() || now != variable) {
        variable = now;
        zone = QTimeZone::systemTimeZone();
        // A TZ that names no zone of the database, as "UTC-3" does, keeps the offset that the system gives it.
        if (!zone.isValid()) zone = QTimeZone(QDateTime::fromMSecsSinceEpoch(UnixMilliseconds()).offsetFromUtc());
    }
    return zone;
}

QDateTime DeviceClock::InZone(const QDateTime& time) {
    return time.isValid() ? time.toTimeZone(Zone()) : time;
}

void DeviceClock::Simulate(const QDateTime& time) {
    Clocks().simulatedEpochMs = time.toMSecsSinceEpoch() - qRound64(Clocks().real * 1000);
}

void DeviceClock::SetZone(const QString& name) {
    qputenv("TZ", name.toUtf8());
    tzset();
}

}  // namespace nelka
