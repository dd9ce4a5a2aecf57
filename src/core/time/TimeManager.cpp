/*
 * Keeps a clock in UTC that starts from the server's answer and is moved on by Tick. A failed
 * request leads through AttemptAgain back to GetServerTime until the tries run out; an answer sets
 * the clock, restarts Tick and compares the device's clock with it. StartTimer stands apart and
 * uses the device's clock alone.
 */
#include "core/time/TimeManager.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "server/NakamaManager.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr double timeRequestCooldown = 1;
constexpr int maxTalvaneRequestCount = 3;
/// A device clock that is further off than this was most likely set by hand.
constexpr qint64 honestDeviationSeconds = 10 * 60;

void Report(const QString& what, const QString& detail = {}) {
    if (auto* analytics = ServiceLocator::TryFind<BIManager>())
        analytics->GameAnalyticsDesign("Security", what, detail);
}

}  // namespace

std::optional<QDateTime> TimeManager::TryGetTime() const {
    return now.isValid() ? std::optional(DeviceClock::InZone(now)) : std::nullopt;
}

void TimeManager::GetServerTime() {
    Log::Debug("trying to get server time");
    // The count of failures goes from 0 to 3 across four requests; at 4 the chain stops. The
    // report is sent once in this object's life, even if later retries fail too.
    if (numberOfTries > maxTalvaneRequestCount) {
        if (!std::exchange(sentOfflineEvent, true)) Report("NoServerTime");
        return;
    }
    ServiceLocator::Find<NakamaManager>().GetTime(
        {*this, [this](const QDateTime& time) { onTimeRecieved(time); }, [this] { nextAttempt = AttemptAgain(); }});
}

Task TimeManager::AttemptAgain() {
    ++numberOfTries;
    co_await Seconds(timeRequestCooldown);
    GetServerTime();
}

void TimeManager::RetryGetServerTime() {
    // At the limit itself one request still passes; its failure raises the count to 4, and the
    // follow-up call gives up.
    numberOfTries = maxTalvaneRequestCount;
    NakamaManager& server = ServiceLocator::Find<NakamaManager>();
    if (!server.IsConnected()) server.StartInitialization();
    // A waiting attempt would otherwise run beside this one as a second chain.
    nextAttempt.Stop();
    GetServerTime();
}

void TimeManager::onTimeRecieved(const QDateTime& time) {
    Log::Debug("time recieved");
    now = time.toUTC();
    // Replaces the running Tick, since two of them would advance the clock twice a second.
    serverTimer = Tick();
    numberOfTries = 0;
    ReportDeviation();
}

Task TimeManager::Tick() {
    // Each wait ends a little late, with its frame. Carrying that over keeps the clock from drifting behind.
    constexpr double longestCarry = 0.25;
    for (double carry = 0;;) {
        const double due = Time::RealTime() + 1 - carry;
        co_await RealSeconds(1 - carry);
        // A wait that ends 0.02 seconds late makes the next one 0.98. After a 3 second stall only
        // 0.25 is carried, so the clock stays behind rather than catching up.
        carry = std::clamp(Time::RealTime() - due, 0.0, longestCarry);
        now = now.addSecs(1);
    }
}

void TimeManager::ReportDeviation() const {
    const qint64 ahead = now.secsTo(DeviceClock::UtcNow());
    if (std::abs(ahead) > honestDeviationSeconds) Report("DeviceClock", ahead > 0 ? "Ahead" : "Behind");
}

Task TimeManager::StartTimer(QDateTime finishTime, TimerType, std::function<void(double)> onUpdate,
                             std::function<void()> onComplete) {
    while (DeviceClock::Now() < finishTime) {
        co_await RealSeconds(1);
        // The first update comes after a second, and the last may give zero or less, as the end
        // can pass during the wait.
        if (onUpdate) onUpdate(double(DeviceClock::Now().msecsTo(finishTime)) / 1000);
    }
    if (onComplete) onComplete();
}

}  // namespace nelka
