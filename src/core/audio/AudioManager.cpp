/*
 * Checks the sound table once, when the service is made, and then plays and stops its clips
 * through AudioOutput. Play, Stop and IsSoundPlaying go through Find, which gives null for an
 * unknown name or a service that does not exist, and Play also asks the switch that governs the
 * sound. PlayMusic picks its track from the game state, and Flip stores a switch before the music
 * reacts to it.
 */
#include "core/audio/AudioManager.h"

#include "core/startup/GameInitializer.h"
#include "engine/Assets.h"
#include "platform/audio/AudioOutput.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

NELKA_RECORD(Sound, name, volume, loop, music)

namespace {

const QString levelMusic = "TAVO_GAMEPLAY";
const QString menuMusic = "TAVO_DESIGN_MUSIC";

QString ClipPath(const Sound& sound) {
    return "art/sounds/" + sound.name + ".wav";
}

QString Clip(const Sound& sound) {
    return Assets::FileName(ClipPath(sound));
}

/// Those that the game plays by name. The table may hold more.
const QStringList playedSounds =
    QString(
        "TAP TAVO_GAMEPLAY TAVO_DESIGN_MUSIC TAVO_GAMEPLAY_MINIGAME GENERATE POP EXTRA-SLOT-INTRO EXTRA-SLOT-USE "
        "WIN_PANEL LOSE_PANEL MAGNET-START MAGNET-END SHUFFLE PLANE-ACTIVATION SPRING-ACTIVATION BUBBLE-APPEAR-IN-GAME "
        "PLANE-PLACEMENT PLANE-EXPLODE SPRING-PLACEMENT BUBBLE-EXPLODE-IN-GAME LEVEL-STREAK-BUBBLE-BURST "
        "LEVEL-STREAK-RESET-PROGRESS LOSE-WARNING-POPUP LOSE-REWARD-POPUP LOSE-STREAP-APPEAR LOSE-STREAP-DISAPPEAR "
        "COIN_REWARD GEM_REWARD OPEN_CHEST")
        .split(' ');

// The second loop may use at(), which throws for an absent key, because both music names are also
// in playedSounds and the first loop has required them. A name added to the second list belongs in
// playedSounds too.
void CheckTable(const std::map<QString, Sound>& table) {
    for (const QString& name : playedSounds) {
        Require(table.contains(name), "content/sounds.json: " + name, "is not listed, though the game plays it");
    }
    for (const QString& name : {levelMusic, menuMusic}) {
        Require(table.at(name).music && table.at(name).loop, "content/sounds.json: " + name,
                "must be music that loops");
    }
}

}  // namespace

AudioManager::AudioManager() {
    for (const Sound& sound : LoadContent<std::vector<Sound>>("sounds.json")) {
        const QString entry = "content/sounds.json: " + sound.name;
        Require(Assets::Exists(ClipPath(sound)), entry, "has no file " + ClipPath(sound));
        Require(sound.volume >= 0 && sound.volume <= 1, entry, "volume must lie between 0 and 1");
        Require(soundDictionary.emplace(sound.name, sound).second, entry, "is listed twice");
        if (!sound.music) AudioOutput::Instance()->Prepare(Clip(sound));
    }
    CheckTable(soundDictionary);
}

AudioManager::~AudioManager() {
    StopAll(true);
}

// The pointer leads into the map, which is filled in the constructor alone, so it holds for as
// long as the service lives.
const Sound* AudioManager::Find(const QString& name) {
    if (!Instance()) return nullptr;
    const auto entry = Instance()->soundDictionary.find(name);
    return entry == Instance()->soundDictionary.end() ? nullptr : &entry->second;
}

void AudioManager::Play(const QString& name) {
    const Sound* sound = Find(name);
    if (!sound || IsSwitchedOff(sound->music ? musicOffKey : sfxOffKey)) return;
    AudioOutput::Instance()->Play(Clip(*sound), sound->volume, sound->loop);
}

void AudioManager::Stop(const QString& name) {
    if (const Sound* sound = Find(name)) AudioOutput::Instance()->Stop(Clip(*sound));
}

bool AudioManager::IsSoundPlaying(const QString& name) {
    const Sound* sound = Find(name);
    return sound && AudioOutput::Instance()->IsPlaying(Clip(*sound));
}

void AudioManager::PlayMusic() {
    const GameStates state = GameInitializer::Instance().currentGameState;
    if (state == GameStates::Start) return;
    const bool inLevel = state == GameStates::InGame;
    // The other track is stopped even with the music switched off, when Play then starts nothing.
    // A state other than Start and InGame gets the menu's track.
    Stop(inLevel ? menuMusic : levelMusic);
    Play(inLevel ? levelMusic : menuMusic);
}

void AudioManager::StopMusic() {
    if (IsSwitchedOff(musicOffKey)) StopAll(true);
    Stop(levelMusic);
    Stop(menuMusic);
}

void AudioManager::StopSfx() {
    StopAll(false);
}

void AudioManager::StopAll(bool music) {
    if (!Instance()) return;
    for (const auto& [name, sound] : Instance()->soundDictionary) {
        if (sound.music == music) Stop(name);
    }
}

bool AudioManager::IsSwitchedOff(const QString& key) {
    // A value other than 1 counts as switched on.
    return DeviceStore::Load(key, 0) == 1;
}

void AudioManager::Flip(const QString& key) {
    const bool off = !IsSwitchedOff(key);
    // Saved first, because both calls below read the switch again. From 0, 1 is stored and
    // StopMusic then stops all music; from 1, 0 is stored, without which Play would still return
    // early.
    DeviceStore::Save(key, off ? 1 : 0);
    if (key == musicOffKey) off ? StopMusic() : PlayMusic();
}

}  // namespace nelka
