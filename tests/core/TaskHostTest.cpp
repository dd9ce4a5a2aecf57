/*
 * Drives delays, events and a timer by running the loop for simulated seconds, then reads the one
 * counter that their callbacks raise.
 */
#include <gmock/gmock.h>

#include "core/EventBroker.h"
#include "core/MonoBehavourHelper.h"
#include "core/time/MinutesTimer.h"
#include "engine/Loop.h"

namespace nelka {
namespace {

struct TaskHost : testing::Test {
    Loop loop;
    MonoBehavourHelper host;
    int calls = 0;
};

TEST_F(TaskHost, DelayRepeatsItsWaitAndCallsAtOnceForNone) {
    host.Delay(
        Seconds(1), [&] { calls += 1; }, 0);
    // Three waits of one second end at 3.0, so 2.9 is too early and 3.1 is enough. The weights 1,
    // 10 and 100 tell which callback ran.
    host.Delay(
        Seconds(1), [&] { calls += 10; }, 3);
    host.StopCoroutine(host.Delay(Seconds(1), [&] { calls += 100; }));
    EXPECT_EQ(calls, 1);
    loop.Run(2.9);
    EXPECT_EQ(calls, 1);
    loop.Run(0.2);
    EXPECT_EQ(calls, 11);
}

TEST_F(TaskHost, APurchaseWaitsUntilItCanBeCountedAndCountsOnce) {
    bool ready = false;
    // While ready is false, the && stops before the increment, so calls counts accepted purchases
    // only.
    host.tryCountPurchase.Add(host, [&] { return ready && ++calls; });
    host.AddPurchase = true;
    loop.Run(5);
    EXPECT_TRUE(host.AddPurchase);
    ready = true;
    loop.Run(5);
    EXPECT_FALSE(host.AddPurchase);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskHost, OnlyARegainedFocusIsAnnounced) {
    EventBroker::OnApplicationFocus.Add(host, [&] { ++calls; });
    loop.SetFocus(false);
    EXPECT_EQ(calls, 0);
    loop.SetFocus(true);
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskHost, AMinutesTimerCountsGameTimeAndFinishesOnce) {
    MinutesTimer timer;
    timer.TimerFinished.Add(host, [&] { ++calls; });
    loop.updating.Add(host, [&] { timer.UpdateTimer(); });
    timer.StartTimer(2);
    loop.Run(29.5);
    // 120 - 29.5 leaves 90.5 seconds, which reads as 1 minute and 30 seconds.
    EXPECT_EQ(std::pair(timer.GetMinutesValue(), timer.GetSecondsValue()), std::pair(1, 30));
    loop.Run(100);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(calls, 1);
    // A negative length finishes inside StartTimer, with no loop run needed.
    timer.StartTimer(-1);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace nelka
