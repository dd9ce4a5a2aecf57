/*
 * Runs a real VideoPlayer on packed files: one test takes a decoded frame from a film, the other
 * hands it paths that yield no film. Both keep a Loop alive and wait in AwaitAnswer, which pumps
 * Qt events until the player is prepared or over.
 */
#include "platform/video/VideoPlayer.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "engine/Assets.h"
#include "engine/Loop.h"

namespace nelka {
namespace {

/// The decoder works on the wall clock.
void AwaitAnswer(const VideoPlayer& player) {
    // After 20 seconds the wait ends without an answer, so a silent decoder shows as a failed
    // expectation instead of a hung run.
    for (const QDeadlineTimer limit(20'000); !player.IsPrepared() && !player.IsOver() && !limit.hasExpired();) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

TEST(VideoPlayer, DecodesThePackedPrologue) {
    const Loop loop;
    VideoPlayer player(Assets::FileName("art/prologue/Prologue.mp4"), true);
    AwaitAnswer(player);

    const QImage frame = player.TakeFrame();
    ASSERT_EQ(frame.size(), QSize(648, 1512));
    const QColor sky = frame.pixelColor(600, 20);
    EXPECT_GT(sky.blue(), sky.red() + 100);
    EXPECT_NEAR(player.Seconds(), 16, 0.2);
    EXPECT_FALSE(player.IsOver());
    // Taking a frame hands it over, so a second take right after it gives a null image.
    EXPECT_TRUE(player.TakeFrame().isNull());
}

TEST(VideoPlayer, IsOverAtOnceWhenThereIsNoFilm) {
    const Loop loop;
    for (const char* path : {"content/story/characters.json", "art/missing.mp4"}) {
        const VideoPlayer player(Assets::FileName(path), false);
        AwaitAnswer(player);
        EXPECT_TRUE(player.IsOver()) << path;
    }
}

}  // namespace
}  // namespace nelka
