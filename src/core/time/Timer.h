#pragma once

#include "engine/Event.h"

namespace nelka {

/// A countdown in game time that its owner ticks once a frame.
class Timer {
public:
    virtual ~Timer() = default;

    virtual void UpdateTimer() = 0;
    virtual void StartTimer(double timerTarget) = 0;
    bool IsActive() const { return timerActive; }

    Event<> TimerStarted;
    Event<> TimerFinished;
    /// The seconds and the minutes left, at every update.
    Event<int, int> SecondTick;

protected:
    double lengthSeconds = 0;
    bool timerActive = false;
};

}  // namespace nelka
