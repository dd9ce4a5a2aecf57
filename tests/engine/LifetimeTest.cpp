/*
 * Checks that tasks, tweens, timers and event listeners stop with their Owner and run in the
 * expected frames. The tests record what happens in a shared trace and compare it after moving the
 * loop by hand. Tasks begin running inside the call that creates them and go on when the loop
 * steps. The actor sits in a unique_ptr so that a test can destroy it at a chosen moment.
 */
#include <gmock/gmock.h>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct Actor : Owner {
    explicit Actor(Trace& trace) : trace(trace) {}

    // The word is taken by value because the coroutine outlives the call; a reference to a
    // temporary would dangle after the wait.
    Task Say(std::string word, Wait wait) {
        co_await wait;
        trace.push_back(word);
    }

    Task SayBoth() {
        trace.push_back("start");
        co_await Say("inner", Seconds(1));
        // The tween has no callback and serves as a wait of half a second, so the whole task takes
        // 1.5 seconds.
        co_await Tween(*this, 0.5, {});
        trace.push_back("outer");
    }

    Trace& trace;
};

struct Lifetime : testing::Test {
    Loop loop;
    Trace trace;
    std::unique_ptr<Actor> actor = std::make_unique<Actor>(trace);
};

TEST_F(Lifetime, AwaitedTasksAndTweensFollowEachOtherWithoutLosingFrames) {
    const Task task = actor->SayBoth();
    // Stops one frame before the end. If passing from the task to the tween cost a frame, "outer"
    // would be missing after the next step.
    loop.Run(1.5 - Loop::frameSeconds);
    EXPECT_THAT(trace, ElementsAre("start", "inner"));
    loop.Step();
    EXPECT_THAT(trace, ElementsAre("start", "inner", "outer"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifetime, StoppingATaskStopsTheOneItAwaits) {
    actor->SayBoth().Stop();
    // Long enough for both words, had the inner task gone on by itself.
    loop.Run(3);
    EXPECT_THAT(trace, ElementsAre("start"));
}

TEST_F(Lifetime, NothingRunsAfterItsOwnerDies) {
    Event<> event;
    const auto note = [this] { trace.push_back("ran"); };
    // One of each kind of deferred work, all tied to the actor. They are set up before it dies and
    // get their chance to run afterwards.
    actor->Say("task", NextFrame());
    actor->After(0, note);
    Tween(*actor, 0.1, [&](double) { note(); }).OnComplete(note);
    event.Add(*actor, note);
    const std::function<void()> callback = actor->Guard(note);
    const Weak<Actor> weak = *actor;

    actor.reset();
    loop.Run(1);
    event.Raise();
    callback();
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(weak);
}

// As a free function it has no object of its own; the unnamed Owner is what ties the task to the
// actor.
Task DestroyOwnOwner(Owner&, std::unique_ptr<Actor>* actor, Trace* trace, bool atOnce) {
    // Too long for a string's inner buffer, so it lives on the heap. Reading it after the reset
    // shows that the coroutine's frame lasts until the next wait.
    const std::string local(100, 'x');
    if (!atOnce) co_await NextFrame();
    actor->reset();
    trace->push_back(local.substr(0, 1));
    co_await NextFrame();
    trace->push_back("after death");
}

TEST_F(Lifetime, ATaskThatDestroysItsOwnerEndsAtItsNextWait) {
    for (const bool atOnce : {true, false}) {
        actor = std::make_unique<Actor>(trace);
        DestroyOwnOwner(*actor, &actor, &trace, atOnce);
        loop.Run(1);
    }
    EXPECT_THAT(trace, ElementsAre("x", "x"));
}

TEST_F(Lifetime, ARaiseSkipsListenersThatDieOrJoinDuringIt) {
    Owner first;
    auto event = std::make_unique<Event<int>>();
    // The first listener kills the owner of the second, adds a new one and destroys the event
    // itself, all during the raise. The third must still get its 7, while "dead" and "late" must
    // not appear.
    event->Add(first, [&](int) {
        actor.reset();
        event->Add(first, [&](int) { trace.push_back("late"); });
        event.reset();
    });
    event->Add(*actor, [&](int) { trace.push_back("dead"); });
    event->Add(first, [&](int value) { trace.push_back(std::to_string(value)); });
    event->Raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

Task CountTrueConditions(Owner&, int* count) {
    // The condition is true at once, so without a forced yield this loop would never return to the
    // caller. One round per frame gives 60 in a second.
    for (;; ++*count) co_await Until([] { return true; });
}

TEST_F(Lifetime, AConditionWaitAlwaysYieldsAFrame) {
    int count = 0;
    CountTrueConditions(*actor, &count);
    loop.Run(1);
    EXPECT_EQ(count, 60);
}

TEST_F(Lifetime, GameTimeStopsWithItsScaleWhileRealTimeAndTheDateGoOn) {
    const QDateTime noon({2026, 1, 10}, {12, 0}, Qt::UTC);
    DeviceClock::Simulate(noon);
    Time::SetScale(0);
    actor->Say("game", Seconds(1));
    actor->Say("real", RealSeconds(1));
    // With the scale at 0 no game time passes, so the one-second game wait is still pending after
    // two real seconds.
    loop.Run(2);
    EXPECT_THAT(trace, ElementsAre("real"));
    EXPECT_EQ(noon.secsTo(DeviceClock::Now()), 2);
}

TEST_F(Lifetime, AYoyoTweenWaitsOutItsDelayAndEndsWhereItBegan) {
    double value = -1;
    Tween::Value(*actor, 10, 20, 1, [&](double next) { value = next; })
        .SetEase(Ease::Linear)
        .SetDelay(1)
        .SetLoops(2, true);
    loop.Run(0.9);
    EXPECT_EQ(value, -1);
    // 2.25 seconds in all, less the delay of 1, leaves 1.25: a full way up and a quarter of the
    // way back, 20 - 2.5 = 17.5.
    loop.Run(1.35);
    EXPECT_NEAR(value, 17.5, 0.01);
    loop.Run(5);
    EXPECT_EQ(value, 10);
}

TEST_F(Lifetime, AnExceptionEndsOnlyItsOwnTask) {
    const Log::FaultHandler previous = Log::SetFaultHandler([&](const QString&) { trace.push_back("fault"); });
    actor->After(0, [] { throw std::runtime_error("thrown on purpose"); });
    actor->Say("next", NextFrame());
    loop.Step();
    // The handler writes to this test's trace, so it must be replaced before the fixture goes.
    Log::SetFaultHandler(previous);
    EXPECT_THAT(trace, ElementsAre("fault", "next"));
}

}  // namespace
}  // namespace nelka
