/*
 * Checks how long Pace makes a frame last, at rest, after motion or input, and as calm frames grow
 * dearer. The fixture steps a Loop by the very length that Pace gives, then reports an invented
 * cost, which the next length takes into account.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/quick/Pace.h"

namespace nelka {
namespace {

struct PaceOfFrames : testing::Test {
    /// Calm frames that each cost that much, until the average has settled.
    void RunCalmFrames(double cost) {
        for (int frame = 0; frame < 100; ++frame) {
            loop.Step(pace.FrameSeconds());
            pace.NoteFrameCost(cost);
        }
    }

    Loop loop;
    Pace pace;
};

TEST_F(PaceOfFrames, MotionAndInputTakeEveryFrameAndOrnamentsAloneAFilmsRate) {
    RunCalmFrames(0.0005);
    EXPECT_DOUBLE_EQ(pace.FrameSeconds(), Pace::calmSeconds);

    Pace::NoteMotion();
    EXPECT_DOUBLE_EQ(pace.FrameSeconds(), Pace::livelySeconds);
    loop.Step(0.3);
    EXPECT_DOUBLE_EQ(pace.FrameSeconds(), Pace::calmSeconds);

    pace.NoteInput();
    loop.Step(2);
    EXPECT_TRUE(pace.IsLively());
    loop.Step(1);
    EXPECT_FALSE(pace.IsLively());
}

TEST_F(PaceOfFrames, DearOrnamentsTakeFewerFramesToKeepTheirShareButNeverStop) {
    RunCalmFrames(0.004);
    EXPECT_NEAR(0.004 / pace.FrameSeconds(), Pace::restShare, 0.001);

    // A frame of half a second could keep its share only by lasting longer still, so the slowest
    // length wins.
    RunCalmFrames(0.5);
    EXPECT_DOUBLE_EQ(pace.FrameSeconds(), Pace::slowestSeconds);
}

TEST_F(PaceOfFrames, LivelyFramesDoNotCountTowardsTheCostOfOrnaments) {
    RunCalmFrames(0.0005);
    for (int frame = 0; frame < 50; ++frame) {
        // Noted before each step, so that the cost of 0.05, a hundred times the calm 0.0005, falls
        // in a lively frame.
        Pace::NoteMotion();
        loop.Step(Pace::livelySeconds);
        pace.NoteFrameCost(0.05);
    }
    loop.Step(0.3);
    EXPECT_DOUBLE_EQ(pace.FrameSeconds(), Pace::calmSeconds);
}

}  // namespace
}  // namespace nelka
