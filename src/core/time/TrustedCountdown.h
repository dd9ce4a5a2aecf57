#pragma once

#include <QDateTime>
#include <functional>
#include <optional>

#include "engine/Task.h"

namespace nelka {

/// Nothing until the server has answered once.
std::optional<QDateTime> TrustedNow();

/// A countdown against the trusted clock. Every callback but `end` may be empty.
struct TrustedCountdown {
    /// Asked at every tick, so the end may move.
    std::function<QDateTime()> end;
    /// Gets the seconds left, at once and then every real second.
    std::function<void(qint64)> onTick;
    /// The clock is not known; ticking begins once it is.
    std::function<void()> onUnknown;
    /// Gets the trusted time, which is past the end. It is the countdown's last act, and may start the next.
    std::function<void(const QDateTime&)> onEnded;
};

/// Keep the task in a SoleTask, so that a screen has one countdown however often it is set up.
Task CountDown(Owner& owner, TrustedCountdown countdown);

/// Ends once the trusted clock is known, in the next frame at the soonest.
Task WaitForTrustedTime(Owner& owner);

}  // namespace nelka
