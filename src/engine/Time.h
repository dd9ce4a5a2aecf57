#pragma once

#include <QDateTime>
#include <QTimeZone>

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

/// The date on the player's device, which the player can set at will, and the device's zone. Every date that the game
/// holds is a moment: one taken before the player changes the zone shows its hours in the zone it was taken in, and
/// still falls when it fell. So nothing is Qt::LocalTime, whose dates move with the zone.
namespace DeviceClock {

/// In the device's zone.
QDateTime Now();
QDateTime UtcNow();
qint64 UnixMilliseconds();
/// As in "Asia/Tehran".
QString ZoneName();
QTimeZone Zone();
/// The same moment, in the device's zone as it is now: for the day or the hour that a date falls on.
QDateTime InZone(const QDateTime& time);

/// For tests and tools: from now on the clock shows `time` and moves only with the frames. A new loop ends that.
void Simulate(const QDateTime& time);
void SetZone(const QString& name);

}  // namespace DeviceClock
}  // namespace nelka
