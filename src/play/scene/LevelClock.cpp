#include "play/scene/LevelClock.h"

namespace nelka {

void LevelClock::Start(int seconds) {
    remainingSeconds = seconds;
    isTimeFinish = false;
    isCoroutineRunning = true;
    ticking = UpdateTimer();
}

Task LevelClock::UpdateTimer() {
    const auto mayTick = [this] { return isCoroutineRunning && canPlay(); };
    while (remainingSeconds > 0) {
        ticked.Raise(remainingSeconds);
        co_await RealSeconds(1);
        if (!mayTick()) co_await Until(mayTick);
        --remainingSeconds;
    }
    ticked.Raise(0);
    isTimeFinish = true;
    ranOut.Raise();
}

}  // namespace nelka
