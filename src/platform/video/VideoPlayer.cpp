/*
 * Runs Qt's media player on one open file and keeps the newest frame until the caller asks for it.
 * The sink's signal fills that place and TakeFrame() empties it. Under a simulated clock no
 * Playback is made, and the queries answer false, zero or a null image.
 */
#include "platform/video/VideoPlayer.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>

#include "engine/Log.h"
#include "engine/Loop.h"

namespace nelka {

// The player is given plain pointers to the file, the sink and the speaker, so all of them share
// one heap object whose address stays the same.
struct VideoPlayer::Playback {
    QFile file;
    QVideoSink sink;
    std::optional<QAudioOutput> speaker;
    // Holds one frame only: a newer one replaces a frame that nobody has taken.
    QVideoFrame newFrame;
    bool prepared = false;
    /// Last, so that it is gone before all that it uses.
    QMediaPlayer player;
};

VideoPlayer::VideoPlayer(const QString& fileName, bool withSound) {
    if (Loop::Current().clocks.simulatedEpochMs) return;

    playback = std::make_unique<Playback>();
    QMediaPlayer& player = playback->player;
    // Qt's media backend crashes when it plays sound without an output device.
    if (withSound && !QMediaDevices::defaultAudioOutput().isNull()) player.setAudioOutput(&playback->speaker.emplace());
    player.setVideoSink(&playback->sink);
    // The player is the connection's context, so the connection ends with it, before the fields
    // that the lambda writes to are destroyed.
    QObject::connect(&playback->sink, &QVideoSink::videoFrameChanged, &player,
                     [&playback = *playback](const QVideoFrame& frame) {
                         playback.newFrame = frame;
                         playback.prepared |= frame.isValid();
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player, [fileName](auto, const QString& reason) {
        Log::Error("cannot play " + fileName + ": " + reason);
    });

    playback->file.setFileName(fileName);
    playback->file.open(QIODevice::ReadOnly);
    player.setSourceDevice(&playback->file);
    // Playing would wipe out the error of a file that did not load.
    if (!IsOver()) player.play();
}

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::IsPrepared() const {
    return playback && playback->prepared;
}

bool VideoPlayer::IsOver() const {
    if (!playback) return false;
    const QMediaPlayer& player = playback->player;
    return player.mediaStatus() == QMediaPlayer::EndOfMedia || player.error() != QMediaPlayer::NoError;
}

double VideoPlayer::Seconds() const {
    // Qt gives milliseconds: 2500 becomes 2.5.
    return playback ? double(playback->player.duration()) / 1000 : 0;
}

QImage VideoPlayer::TakeFrame() {
    return playback ? std::exchange(playback->newFrame, {}).toImage() : QImage();
}

}  // namespace nelka
