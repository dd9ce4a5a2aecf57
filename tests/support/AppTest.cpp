/*
 * Runs the whole game without a screen against a local server whose clock follows the loop's real
 * time, so that request times can be measured from the test's beginning.
 */
#include "support/AppTest.h"

#include "engine/Time.h"
#include "platform/analytics/AnalyticsLog.h"

namespace nelka {
namespace {

// Tehran is 3:30 ahead of UTC, which makes this 12:00 there.
const QDateTime beginning({2026, 1, 10}, {8, 30}, Qt::UTC);

}  // namespace

AppTest::AppTest() : settings{.profile = folder.path()}, server({.clock = [this] { return ServerTime(); }}) {
    DeviceClock::SetZone("Asia/Tehran");
    DeviceClock::Simulate(beginning);
    AnalyticsLog::written.Add(listener, [this](const AnalyticsEvent& event) { reported << event.id; });
}

void AppTest::Start() {
    app.reset();
    app.emplace(settings, App::Host{.headless = true, .server = &server});
}

QDateTime AppTest::ServerTime() const {
    return beginning.addMSecs(qint64(loop.clocks.real * 1000));
}

std::vector<double> AppTest::CallTimes(const QString& id) {
    std::vector<double> times;
    // This empties the log, so calls with other ids are lost to later questions.
    for (const local::Call& call : server.Steer().TakeCalls()) {
        if (call.id == id) times.push_back(double(beginning.msecsTo(call.time)) / 1000);
    }
    return times;
}

}  // namespace nelka
