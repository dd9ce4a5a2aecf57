#include "core/time/TimeManager.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace nelka {

std::optional<QDateTime> TimeManager::TryGetTime() const {
    return now.isValid() ? std::optional(now.toLocalTime()) : std::nullopt;
}

void TimeManager::onTimeRecieved(const QDateTime& time) {
    Log::Debug("time recieved");
    now = time.toUTC();
    serverTimer = Tick();
    numberOfTries = 0;
}

Task TimeManager::Tick() {
    // Each wait ends a little late, with its frame. Carrying that over keeps the clock from drifting behind.
    constexpr double longestCarry = 0.25;
    for (double carry = 0;;) {
        const double due = Time::RealTime() + 1 - carry;
        co_await RealSeconds(1 - carry);
        carry = std::clamp(Time::RealTime() - due, 0.0, longestCarry);
        now = now.addSecs(1);
    }
}

Task TimeManager::StartTimer(QDateTime finishTime, TimerType, std::function<void(double)> onUpdate,
                             std::function<void()> onComplete) {
    while (DeviceClock::Now() < finishTime) {
        co_await RealSeconds(1);
        if (onUpdate) onUpdate(double(DeviceClock::Now().msecsTo(finishTime)) / 1000);
    }
    if (onComplete) onComplete();
}

}  // namespace nelka
