#pragma once

#include "core/time/Timer.h"

namespace nelka {

/// A countdown that is started in minutes and read as minutes and seconds.
class MinutesTimer : public Timer {
public:
    /// A negative length finishes it at once.
    void StartTimer(double minutestarget) override;
    void UpdateTimer() override;

    int GetMinutesValue() const { return RemainingSeconds() / 60; }
    int GetSecondsValue() const { return RemainingSeconds() % 60; }
    int RemainingSeconds() const { return int(lengthSeconds - countedTime); }

private:
    void Finish();

    double countedTime = 0;
};

}  // namespace nelka
