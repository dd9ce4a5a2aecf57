#pragma once

#include <QStringList>
#include <set>

#include "engine/Owner.h"

namespace nelka {

/// Where sound goes. A clip is the name of a 16-bit WAV file, and plays at most once at a time. Nothing waits on it.
class AudioOutput : public SingleInstance<AudioOutput> {
public:
    virtual ~AudioOutput() = default;

    /// Makes the clip ready, so that its first play is not late.
    virtual void Prepare(const QString& /*clip*/) {}
    /// A clip that is playing starts over.
    virtual void Play(const QString& clip, double volume, bool loop) = 0;
    virtual void Stop(const QString& clip) = 0;
    virtual bool IsPlaying(const QString& clip) const = 0;
};

/// The output of a device without a speaker, and of tools and tests. An effect is over at once; a loop runs on.
class SilentOutput : public AudioOutput {
public:
    void Play(const QString& clip, double volume, bool loop) override;
    void Stop(const QString& clip) override { loops.erase(clip); }
    bool IsPlaying(const QString& clip) const override { return loops.contains(clip); }

    /// The latest clips that were started, oldest first, each without its folder and ending.
    QStringList played;

private:
    std::set<QString> loops;
};

/// The device's speaker, or a SilentOutput when it has none.
std::unique_ptr<AudioOutput> OpenSpeaker();

}  // namespace nelka
