#pragma once

#include <QDateTime>

#include "engine/Widgets.h"

namespace nelka {

/// Gives the shaped text for the seconds that are left.
using CountdownFormat = QString (*)(qint64 seconds);

/// Minutes and seconds, then hours and days once there are any.
QString ShortCountdownText(qint64 seconds);
/// Always days, hours, minutes and seconds.
QString FullCountdownText(qint64 seconds);
/// Always hours, minutes and seconds, for what lasts a day at most.
QString HoursCountdownText(qint64 seconds);
/// Hours and minutes in words, and in the last hour minutes and seconds.
QString CountdownInWords(qint64 seconds);

/// A listener to a countdown's ticks that writes them into the label.
std::function<void(qint64)> ShowTimeLeft(Label label, CountdownFormat format);

/// Shows the time until `end` on the device's clock, once a real second, and calls `onEnd` when it has passed.
Task CountDownTo(Owner& owner, Label label, QDateTime end, std::function<void()> onEnd,
                 CountdownFormat format = FullCountdownText);

}  // namespace nelka
