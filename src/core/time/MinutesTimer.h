#pragma once

#include "core/time/Timer.h"

#include <algorithm>
#include <climits>

namespace nelka {

/// A countdown that is started in minutes and read as minutes and seconds.
class MinutesTimer : public Timer {
public:
    /// A negative length finishes it at once.
    void StartTimer(double minutestarget) override;
    void UpdateTimer() override;

    int GetMinutesValue() const { return RemainingSeconds() / 60; }
    int GetSecondsValue() const { return RemainingSeconds() % 60; }
    /// At most the largest int, for a length that came from a date far ahead.
    int RemainingSeconds() const { return int(std::min(lengthSeconds - countedTime, double(INT_MAX))); }

private:
    void Finish();

    double countedTime = 0;
};

}  // namespace nelka
