/*
 * Checks how the game gets its time from the server, how it retries after failures, and how it
 * keeps counting between answers whatever the device's clock or the time scale says.
 */
#include "core/time/TimeManager.h"

#include "engine/Time.h"
#include "support/AppTest.h"

namespace nelka {
namespace {

class TimeManagerTest : public AppTest {
protected:
    static TimeManager& Clock() { return ServiceLocator::Find<TimeManager>(); }
};

TEST_F(TimeManagerTest, GivesUpAfterFourAttemptsUntilAScreenAsksForOneMore) {
    server.Steer().Fail("time");
    Start();
    loop.Run(20);
    EXPECT_THAT(CallTimes("time"), testing::Pointwise(testing::DoubleNear(0.3), {0.0, 1.0, 2.0, 3.0}));
    Clock().RetryGetServerTime();
    loop.Run(20);
    // Only the one new attempt is expected here, so CallTimes must leave out the four already read
    // above.
    EXPECT_EQ(CallTimes("time").size(), 1);
    EXPECT_EQ(reported.count("Security:NoServerTime"), 1);
    EXPECT_FALSE(Clock().TryGetTime());
}

TEST_F(TimeManagerTest, ARetryLogsInAndIgnoresTheDevicesClock) {
    server.SetDown(true);
    Start();
    loop.Run(10);
    server.SetDown(false);
    DeviceClock::Simulate(DeviceClock::Now().addDays(3));
    Clock().RetryGetServerTime();
    loop.Run(0.5);
    // The answer holds the ten seconds that were run, not the three days the device's clock
    // jumped.
    EXPECT_EQ(Clock().TryGetTime(), QDateTime({2026, 1, 10}, {12, 0, 10}));
    EXPECT_TRUE(reported.contains("Security:DeviceClock:Ahead"));
}

TEST_F(TimeManagerTest, TicksOnceASecondWithoutDriftAndFallsBehindInASuspension) {
    Start();
    loop.Run(1);
    const QDateTime answer({2030, 1, 1}, {0, 0});
    Clock().onTimeRecieved(answer);
    Time::SetScale(0);
    // 2002 frames of 0.07 make 140.14 seconds, hence 140 ticks. Dropping the remainder at each
    // tick would need 15 frames a tick and give only 133.
    for (int frame = 0; frame < 2002; ++frame) loop.Step(0.07);
    EXPECT_EQ(Clock().TryGetTime(), answer.addSecs(140));
    // An hour-long frame must not add 3600 seconds: both steps together add one.
    loop.Step(3600);
    loop.Step();
    EXPECT_EQ(Clock().TryGetTime(), answer.addSecs(141));
}

}  // namespace
}  // namespace nelka
