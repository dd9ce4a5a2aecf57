#pragma once

#include <QDateTime>
#include <optional>

#include "core/IService.h"
#include "engine/Task.h"

namespace nelka {

/// The trusted clock, which a player cannot set: the server's time, advanced by one second for each real second. It
/// never runs ahead; while the game is suspended it falls behind, until the server's next answer.
class TimeManager : public IService {
public:
    enum class TimerType { DeviceTime, ServerTime, Dynamic };

    /// In the device's zone. Nothing until the server has answered once.
    std::optional<QDateTime> TryGetTime() const;

    /// Asks the server, four times at most, a second apart.
    void GetServerTime();
    /// One more attempt now, for a screen that waits for the clock. Logs in again if the connection is down.
    void RetryGetServerTime();
    /// Sets the clock and lets it tick.
    void onTimeRecieved(const QDateTime& time);

    /// A countdown on the device's clock, whatever its type: `onUpdate` gets the seconds left, once a real second.
    Task StartTimer(QDateTime finishTime, TimerType timerType, std::function<void(double)> onUpdate,
                    std::function<void()> onComplete);
    void StopTimer(Task timer) { timer.Stop(); }

private:
    Task AttemptAgain();
    Task Tick();
    void ReportDeviation() const;

    QDateTime now;
    bool sentOfflineEvent = false;
    int numberOfTries = 0;
    SoleTask serverTimer;
    SoleTask nextAttempt;
};

}  // namespace nelka
