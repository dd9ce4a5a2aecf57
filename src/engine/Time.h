#pragma once

#include <QDateTime>

namespace nelka {

/// Frame time, in seconds since the loop began. Game time follows the time scale; real time does not.
namespace Time {

double DeltaTime();
double RealDeltaTime();
double GameTime();
double RealTime();
qint64 FrameCount();
void SetScale(double scale);

}  // namespace Time

/// The date on the player's device, which the player can set at will. Qt::LocalTime is the device's zone.
namespace DeviceClock {

QDateTime Now();
QDateTime UtcNow();
qint64 UnixMilliseconds();
/// As in "Asia/Tehran".
QString ZoneName();

/// For tests and tools: from now on the clock shows `time` and moves only with the frames. A new loop ends that.
void Simulate(const QDateTime& time);
void SetZone(const QString& name);

}  // namespace DeviceClock
}  // namespace nelka
