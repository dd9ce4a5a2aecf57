#include "core/audio/AudioManager.h"

#include "support/ProfileTest.h"

namespace nelka {
namespace {

using AudioManagerTest = ProfileTest;

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnKind) {
    AudioManager::Flip(AudioManager::sfxOffKey);
    for (const char* name : {"TAP", "TAVO_GAMEPLAY_MINIGAME", "", "UNKNOWN"}) AudioManager::Play(name);
    EXPECT_EQ(audio.played, QStringList{"TAVO_GAMEPLAY_MINIGAME"});

    AudioManager::Flip(AudioManager::sfxOffKey);
    AudioManager::Flip(AudioManager::musicOffKey);
    EXPECT_FALSE(AudioManager::IsSoundPlaying("TAVO_GAMEPLAY_MINIGAME"));
    audio.played.clear();
    AudioManager::PlayMusic();
    AudioManager::PlaySound_Tap();
    AudioManager::Flip(AudioManager::musicOffKey);
    EXPECT_EQ(audio.played, (QStringList{"TAP", "TAVO_DESIGN_MUSIC"}));
}

TEST_F(AudioManagerTest, TheMusicFollowsTheGameState) {
    for (const GameStates state : {GameStates::Start, GameStates::Menu, GameStates::InGame, GameStates::Menu}) {
        game->ChangeGameState(state);
        AudioManager::PlayMusic();
        EXPECT_EQ(AudioManager::IsSoundPlaying("TAVO_DESIGN_MUSIC"), state == GameStates::Menu);
        EXPECT_EQ(AudioManager::IsSoundPlaying("TAVO_GAMEPLAY"), state == GameStates::InGame);
    }
}

}  // namespace
}  // namespace nelka
