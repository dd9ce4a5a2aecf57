/*
 * Plays clips through Qt sound effects, or only keeps track of them when there is no output
 * device. OpenSpeaker picks between the two once. The Speaker keeps one effect per clip, which
 * Prepare and Play share, so a prepared clip is already set up when it is played.
 */
#include "platform/audio/AudioOutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <map>

namespace nelka {
namespace {

class Speaker : public AudioOutput {
public:
    void Prepare(const QString& clip) override { EffectOf(clip); }

    void Play(const QString& clip, double volume, bool loop) override {
        QSoundEffect& effect = EffectOf(clip);
        effect.stop();
        effect.setVolume(float(volume));
        // The loop count also tells Stop later whether to drop the effect or keep it.
        effect.setLoopCount(loop ? int(QSoundEffect::Infinite) : 1);
        effect.play();
    }

    void Stop(const QString& clip) override {
        const auto effect = effects.find(clip);
        if (effect == effects.end()) return;
        // A loop is a tune of minutes: its samples are let go rather than kept for the next time it plays.
        if (effect->second.loopCount() == int(QSoundEffect::Infinite)) return void(effects.erase(effect));
        effect->second.stop();
    }

    bool IsPlaying(const QString& clip) const override {
        const auto effect = effects.find(clip);
        return effect != effects.end() && effect->second.isPlaying();
    }

private:
    QSoundEffect& EffectOf(const QString& clip) {
        // A sound effect can be neither copied nor moved, so it is built inside the map, where its
        // address stays valid as others are added.
        const auto [effect, isNew] = effects.try_emplace(clip);
        // A resource path such as ":/door.wav" becomes "qrc:/door.wav"; other clips are local
        // files.
        if (isNew) effect->second.setSource(clip.startsWith(':') ? QUrl("qrc" + clip) : QUrl::fromLocalFile(clip));
        return effect->second;
    }

    std::map<QString, QSoundEffect> effects;
};

}  // namespace

void SilentOutput::Play(const QString& clip, double, bool loop) {
    constexpr qsizetype remembered = 256;
    // Drops the oldest name at 256, so the list stays bounded.
    if (played.size() == remembered) played.removeFirst();
    played << QFileInfo(clip).completeBaseName();
    if (loop) loops.insert(clip);
}

std::unique_ptr<AudioOutput> OpenSpeaker() {
    // Qt's media backend crashes when it plays without an output device.
    if (QMediaDevices::defaultAudioOutput().isNull()) return std::make_unique<SilentOutput>();
    return std::make_unique<Speaker>();
}

}  // namespace nelka
