/*
 * Checks which sounds the audio manager lets through, and that the sound files themselves are
 * usable. The tests call its static functions and compare the names that reach the fixture's audio
 * with what the switches and the game state allow. Clip reads the WAV files directly, so their
 * format, length and loop point are tested without playing them.
 */
#include "core/audio/AudioManager.h"

#include <QtEndian>

#include "engine/Assets.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

using AudioManagerTest = ProfileTest;

/// A mono 16-bit PCM WAV file; no samples when it is anything else.
struct Clip {
    // Walks the chunks of the file, which begin after the 12 bytes of the RIFF header. Each has a
    // 4-byte name and a 4-byte length before its content. The format has to come before the data,
    // or the samples are skipped.
    explicit Clip(const QByteArray& wav) {
        const auto number = [&](qsizetype at, int bytes) -> quint32 {
            return bytes == 2 ? qFromLittleEndian<quint16>(wav.constData() + at)
                              : qFromLittleEndian<quint32>(wav.constData() + at);
        };
        bool isMono16 = false;
        for (qsizetype chunk = 12; chunk + 8 <= wav.size(); chunk += 8 + number(chunk + 4, 4)) {
            const QByteArray id = wav.mid(chunk, 4);
            if (id == "fmt ") {
                // Format 1 is PCM, followed by one channel; the bits per sample lie 14 bytes into
                // the content.
                isMono16 = number(chunk + 8, 2) == 1 && number(chunk + 10, 2) == 1 && number(chunk + 22, 2) == 16;
                rate = int(number(chunk + 12, 4));
            }
            if (id != "data" || !isMono16) continue;
            // A length that reaches beyond the file is cut to what is there, and the step of two
            // bytes drops an odd last one.
            const qsizetype end = std::min(wav.size(), chunk + 8 + number(chunk + 4, 4));
            for (qsizetype at = chunk + 8; at + 2 <= end; at += 2) samples.push_back(qint16(number(at, 2)));
        }
    }
    // 88200 samples at a rate of 44100 make 2 seconds; without a format chunk the rate is 0, and
    // so is the result.
    double Seconds() const { return rate > 0 ? double(samples.size()) / rate : 0; }

    int rate = 0;
    std::vector<qint16> samples;
};

TEST_F(AudioManagerTest, EverySoundOfTheGameIsAClipAndTheMusicLoopsWithoutASeam) {
    const QStringList effects = QString(
                                    "TAP GENERATE POP EXTRA-SLOT-INTRO EXTRA-SLOT-USE WIN_PANEL LOSE_PANEL "
                                    "MAGNET-START MAGNET-END SHUFFLE PLANE-ACTIVATION SPRING-ACTIVATION "
                                    "BUBBLE-APPEAR-IN-GAME PLANE-PLACEMENT PLANE-EXPLODE SPRING-PLACEMENT "
                                    "BUBBLE-EXPLODE-IN-GAME LEVEL-STREAK-BUBBLE-BURST LEVEL-STREAK-RESET-PROGRESS "
                                    "LOSE-WARNING-POPUP LOSE-REWARD-POPUP LOSE-STREAP-APPEAR LOSE-STREAP-DISAPPEAR "
                                    "COIN_REWARD GEM_REWARD OPEN_CHEST")
                                    .split(' ');
    const QStringList music{"TAVO_GAMEPLAY", "TAVO_DESIGN_MUSIC", "TAVO_GAMEPLAY_MINIGAME"};
    for (const QString& name : effects + music) AudioManager::Play(name);
    EXPECT_EQ(audio.played, effects + music);

    for (const QString& name : effects + music) {
        const Clip clip(Assets::Read("art/sounds/" + name + ".wav"));
        ASSERT_FALSE(clip.samples.empty()) << name.toStdString() << " is no 16-bit mono clip";
        // Everything was started above, but the effects do not count as playing, while all three
        // pieces of music do.
        EXPECT_EQ(AudioManager::IsSoundPlaying(name), music.contains(name)) << name.toStdString();
        if (!music.contains(name)) continue;
        // Heard for an hour, a loop must not be short; and it must go on from its end into its start smoothly.
        EXPECT_GE(clip.Seconds(), 120) << name.toStdString();
        // The jump from the last sample back to the first must stay below twice the average step
        // between neighbours. For the samples 0, 3, 6, 3 the steps add up to 9, the limit is 2 * 9
        // / 4 = 4.5, and the jump of 3 passes.
        const std::vector<qint16>& wave = clip.samples;
        double steps = 0;
        for (size_t at = 1; at < wave.size(); ++at) steps += std::abs(wave[at] - wave[at - 1]);
        EXPECT_LT(std::abs(wave.back() - wave.front()), 2 * steps / double(wave.size())) << name.toStdString();
    }
}

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnKind) {
    AudioManager::Flip(AudioManager::sfxOffKey);
    // With the effects off, the music still gets through, and a name that is not known leaves no
    // entry.
    for (const char* name : {"TAP", "TAVO_GAMEPLAY_MINIGAME", "", "UNKNOWN"}) AudioManager::Play(name);
    EXPECT_EQ(audio.played, QStringList{"TAVO_GAMEPLAY_MINIGAME"});

    AudioManager::Flip(AudioManager::sfxOffKey);
    // Switching the music off also stops the piece that is already playing, as the next line
    // checks.
    AudioManager::Flip(AudioManager::musicOffKey);
    EXPECT_FALSE(AudioManager::IsSoundPlaying("TAVO_GAMEPLAY_MINIGAME"));
    audio.played.clear();
    AudioManager::PlayMusic();
    AudioManager::PlaySound_Tap();
    // PlayMusic above stayed silent. Switching the music on again starts it without another call,
    // which is why it comes after TAP in the list.
    AudioManager::Flip(AudioManager::musicOffKey);
    EXPECT_EQ(audio.played, (QStringList{"TAP", "TAVO_DESIGN_MUSIC"}));
}

TEST_F(AudioManagerTest, TheMusicFollowsTheGameState) {
    // Start has neither piece. The second Menu shows that the music of the game stops again when
    // the player leaves it.
    for (const GameStates state : {GameStates::Start, GameStates::Menu, GameStates::InGame, GameStates::Menu}) {
        game->ChangeGameState(state);
        AudioManager::PlayMusic();
        EXPECT_EQ(AudioManager::IsSoundPlaying("TAVO_DESIGN_MUSIC"), state == GameStates::Menu);
        EXPECT_EQ(AudioManager::IsSoundPlaying("TAVO_GAMEPLAY"), state == GameStates::InGame);
    }
}

}  // namespace
}  // namespace nelka
