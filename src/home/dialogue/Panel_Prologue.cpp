/*
 * Plays the opening film over everything else and then leads back to the menu behind a loading
 * curtain. Setup starts the player and the Play loop, which draws a frame at a time. The film's
 * end, the time limit and the skip button all lead to Close, which starts Leave once. Only Leave
 * marks the film as played.
 */
#include "home/dialogue/Panel_Prologue.h"

#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/scenes/Panel_GameLoading.h"
#include "core/scenes/SceneLoader.h"
#include "core/startup/GameInitializer.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "platform/store/DeviceStore.h"

namespace nelka {
namespace {

/// How long the decoder may keep the player waiting: for the first frame, and beyond the film's length.
constexpr double patienceSeconds = 3;
constexpr double curtainSeconds = 1;

}  // namespace

bool Panel_Prologue::ShowIfDue() {
    if (GameInitializer::Instance().tutorialToPlay.Get() != 0 || DeviceStore::Load(wasPlayedKey, false)) return false;
    OpenOverlayOnTop<Panel_Prologue>().Setup();
    return true;
}

Panel_Prologue::Panel_Prologue() {
    skipButton.OnClick(*this, [this] {
        AudioManager::PlaySound_Tap();
        Close();
    });
}

void Panel_Prologue::Setup() {
    AudioManager::StopMusic();
    // The film has no music switch of its own: it follows the player's setting for music.
    const bool withSound = !AudioManager::IsSwitchedOff(AudioManager::musicOffKey);
    videoPlayer.emplace(Assets::FileName("art/prologue/Prologue.mp4"), withSound);
    playback = Play();
}

Task Panel_Prologue::Play() {
    const double openedAt = Time::RealTime();
    // The limit is 3 s until the film is prepared, then its length is added: a 40 s film is closed
    // at the latest about 43 s after opening. A film that never gets ready therefore cannot hold
    // the player.
    do {
        co_await NextFrame();
        ShowFrame();
    } while (!videoPlayer->IsOver() &&
             Time::RealTime() - openedAt < patienceSeconds + (videoPlayer->IsPrepared() ? videoPlayer->Seconds() : 0));
    Close();
}

void Panel_Prologue::ShowFrame() {
    const QImage frame = videoPlayer->TakeFrame();
    // Without a new frame the last picture stays, and before the first one the loading text does.
    if (frame.isNull()) return;
    loadingText.SetActive(false);
    videoScreen.SetImage(frame);
}

void Panel_Prologue::Close() {
    // A tap on skip can coincide with the film's end. Only the first call gets past this line.
    if (std::exchange(isLeaving, true)) return;
    // The loop dereferences videoPlayer, so it has to stop before the player is destroyed.
    playback.Stop();
    videoPlayer.reset();
    Leave();
}

Task Panel_Prologue::Leave() {
    // Held weakly, because the curtain may be gone before the tween ends.
    const Weak<Panel_GameLoading> curtain = ClientCoordinator::Instance()->OpenOverlay<Panel_GameLoading>(true, true);
    co_await Tween::Value(*this, 1, 0, curtainSeconds, [&](double share) {
        if (curtain) curtain->SetLoadingAnimationSpeed(SceneLoader::EaseOutSine(share));
    }).SetEase(Ease::Linear);

    if (curtain) curtain->Close();
    AudioManager::PlayMusic();
    // Saved at the very end, so a player who quits during the film is shown it again.
    DeviceStore::Save(wasPlayedKey, true);
    // The base method is named explicitly: this class's own Close would return at once, as
    // isLeaving is set.
    Panel::Close();
}

}  // namespace nelka
