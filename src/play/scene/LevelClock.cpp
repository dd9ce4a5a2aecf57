/*
 * Counts down in a coroutine that announces each second and holds back the decrement while play is
 * blocked, so remainingSeconds stands still during a pause.
 */
#include "play/scene/LevelClock.h"

namespace nelka {

void LevelClock::Start(int seconds) {
    remainingSeconds = seconds;
    isTimeFinish = false;
    ticking = UpdateTimer();
}

Task LevelClock::UpdateTimer() {
    while (remainingSeconds > 0) {
        ticked.Raise(remainingSeconds);
        co_await RealSeconds(1);
        if (!canPlay()) co_await Until([this] { return canPlay(); });
        --remainingSeconds;
    }
    ticked.Raise(0);
    isTimeFinish = true;
    ranOut.Raise();
}

}  // namespace nelka
