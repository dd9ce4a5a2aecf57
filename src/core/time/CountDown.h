#pragma once

#include <QDateTime>

#include "engine/Widgets.h"

namespace nelka {

/// Shows the time until `end` on the device's clock, once a real second, and calls `onEnd` when it has passed.
/// Without a `format` the text has seconds, minutes, hours and days.
Task CountDownTo(Owner& owner, Label label, QDateTime end, std::function<void()> onEnd,
                 QString (*format)(qint64 seconds) = nullptr);

}  // namespace nelka
