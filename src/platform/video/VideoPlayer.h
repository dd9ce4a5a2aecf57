#pragma once

#include <QImage>
#include <memory>

namespace nelka {

/// Plays one video file and hands out its frames as plain images, which every renderer can draw. It starts as soon as
/// it is prepared and stops with its destruction. Whoever waits on it must set a limit of their own: a decoder may
/// never answer, and under a simulated clock, which a film cannot follow, it is never even asked.
class VideoPlayer {
public:
    VideoPlayer(const QString& fileName, bool withSound);
    ~VideoPlayer();

    /// True from the first frame on.
    bool IsPrepared() const;
    /// At the end of the video, or after an error.
    bool IsOver() const;
    /// Known once it is prepared.
    double Seconds() const;
    /// Null when no frame has come since the last call.
    QImage TakeFrame();

private:
    struct Playback;
    std::unique_ptr<Playback> playback;
};

}  // namespace nelka
