/*
 * Adds up frame time until it reaches the length; the time left is the difference of the two.
 */
#include "core/time/MinutesTimer.h"

#include "engine/Time.h"

namespace nelka {

void MinutesTimer::StartTimer(double minutestarget) {
    // TimerFinished is raised here without a TimerStarted before it.
    if (minutestarget < 0) return Finish();
    countedTime = 0;
    lengthSeconds = minutestarget * 60;
    timerActive = true;
    TimerStarted.Raise();
}

void MinutesTimer::UpdateTimer() {
    if (!timerActive) return;
    countedTime += Time::DeltaTime();
    // Finish precedes the last SecondTick, whose listeners may already find the timer inactive.
    if (countedTime >= lengthSeconds) Finish();
    SecondTick.Raise(GetSecondsValue(), GetMinutesValue());
}

void MinutesTimer::Finish() {
    timerActive = false;
    TimerFinished.Raise();
}

}  // namespace nelka
