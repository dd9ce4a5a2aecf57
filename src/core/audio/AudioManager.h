#pragma once

#include <QString>
#include <map>

#include "core/IService.h"

namespace nelka {

/// An entry of the sound table, content/sounds.json. Its clip is art/sounds/`name`.wav.
struct Sound {
    QString name;
    double volume = 1;
    bool loop = false;
    /// Music obeys the music switch; everything else is an effect and obeys the other.
    bool music = false;
};

/// Plays the game's sounds by name, and the music that fits the game state. Sound never holds anything up: an unknown
/// name is ignored, and so is every call while the service does not exist.
class AudioManager : public IService, public SingleInstance<AudioManager> {
public:
    /// The two switches in the device store; 1 means off.
    static inline const QString musicOffKey = "MusicOff";
    static inline const QString sfxOffKey = "SfxOff";

    AudioManager();
    ~AudioManager() override;

    /// A sound that is playing starts over.
    static void Play(const QString& name);
    static void PlaySound_Tap() { Play("TAP"); }
    static void Stop(const QString& name);
    static bool IsSoundPlaying(const QString& name);

    static void PlayMusic();
    /// Stops the music of the menu and of the level; with the music switched off, that of a mini game too.
    static void StopMusic();
    static void StopSfx();

    static bool IsSwitchedOff(const QString& key);
    /// Flips a switch. The music follows at once; effects that are playing play to their end.
    static void Flip(const QString& key);

private:
    static const Sound* Find(const QString& name);
    static void StopAll(bool music);

    std::map<QString, Sound> soundDictionary;
};

}  // namespace nelka
