/*
 * Starts the whole game against a steered server and checks what the start-up leaves behind:
 * services, saved values, reported events, notices and the time until the menu. Waiting is done by
 * stepping the loop. Tests that start twice use the second start as a new launch that finds what
 * the first one stored.
 */
#include <QElapsedTimer>

#include "app/ServiceList.h"
#include "core/startup/GameInitializer.h"
#include "core/startup/Panel_UpdateNotice.h"
#include "core/startup/VersionData.h"
#include "core/time/TimeManager.h"
#include "engine/Assets.h"
#include "engine/Time.h"
#include "platform/audio/AudioOutput.h"
#include "platform/store/Files.h"
#include "server/save/PimloSave.h"
#include "support/AppTest.h"
#include "support/EconomyTest.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class StartUpTest : public AppTest {
protected:
    static GameInitializer& Game() { return GameInitializer::Instance(); }

    /// Gives up after half a minute.
    double SecondsToMenu() {
        const double began = Time::RealTime();
        while (Game().aciveScene() != Scenes::MainMnu && Time::RealTime() < began + 30) loop.Step();
        return Time::RealTime() - began;
    }

    // A failed ASSERT_LT ends only this helper, so the calling test goes on.
    void StartToMenu() {
        Start();
        ASSERT_LT(SecondsToMenu(), 2);
    }

    // Empty unless the focused overlay is the update notice. No overlay at all gives the same,
    // since dynamic_cast turns null into null. Callers assert the node before they use it.
    Node StartToNotice(const QByteArray& versions) {
        server.PutObject("version_control", "version_data", versions);
        Start();
        loop.Run(5);
        Overlay* notice = ClientCoordinator::Instance()->GetFocusedOverlay();
        return dynamic_cast<Panel_UpdateNotice*>(notice) ? notice->node : Node();
    }
};

/// The names of the services in the game's list, in its order.
QStringList ListedServices() {
    QStringList names;
    ForEachService([&]<class T>() { names << ServiceLocator::NameOf(typeid(T)); });
    return names;
}

template <ServiceGroup group>
QStringList ListedServicesIn() {
    QStringList names;
    ForEachServiceIn<group>([&]<class T>() { names << ServiceLocator::NameOf(typeid(T)); });
    return names;
}

class EconomyFixture : public EconomyTest {};

TEST(VersionDataTest, AListedVersionIsJudgedByItsEntryAndAnyOtherByItsAge) {
    // Version 21 is past lastVersion and needs nothing. 20, 15 and 5 are listed, and their entries
    // decide: 15 is forced by its true, while 5 stays optional though it is below
    // supportedVersion. The others go by age: 19 is behind 20 and so optional, 10 is just
    // supported, and 9 is below 10 and so forced.
    const VersionData versions{.lastVersion = 20, .supportedVersion = 10, .obsoleteVersions = {{20}, {5}, {15, true}}};
    using enum UpdateNeed;
    const std::pair<int, UpdateNeed> cases[] = {{21, None},     {20, Optional}, {19, Optional}, {15, Forced},
                                                {10, Optional}, {9, Forced},    {5, Optional}};
    for (const auto& [code, need] : cases) EXPECT_EQ(versions.NeedOf(code), need) << code;
}

TEST_F(StartUpTest, RegistersEveryServiceOfItsListInItsPlace) {
    // A service may look up those before it while it is being made, so the order is part of each one's contract.
    Start();
    EXPECT_EQ(ServiceLocator::Names(), ListedServices());
}

TEST_F(EconomyFixture, MakesTheServicesOfItsGroupsFromTheGamesList) {
    EXPECT_EQ(ServiceLocator::Names(), ListedServicesIn<ServiceGroup::Profile>() +
                                           ListedServicesIn<ServiceGroup::Server>() +
                                           ListedServicesIn<ServiceGroup::Economy>());
}

TEST_F(StartUpTest, OnlyTheFirstRunSetsUpANewPlayer) {
    StartToMenu();
    loop.Run(5);  // the story, which cannot play here, ends by itself and starts the music
    EXPECT_THAT(static_cast<SilentOutput*>(AudioOutput::Instance())->played, Contains("TAVO_DESIGN_MUSIC"));
    EXPECT_TRUE(ReadFile(folder.filePath("downloads/catalog.json"))) << "the server's catalogue is understood";
    EXPECT_EQ(Game().tutorialToPlay.Get(), 0);
    EXPECT_EQ(PimloSave::Load<int>("STASH_NUMBER"), 1);
    EXPECT_THAT(reported, IsSupersetOf({"first_app_open", "first_open", "tutorial_start", "session_start"}));
    EXPECT_FALSE(reported.contains("app_open"));

    // The first run set this to 1; setting up the player again would overwrite the 9.
    PimloSave::Save("STASH_NUMBER", 9);
    loop.Step();
    reported.clear();
    StartToMenu();
    EXPECT_EQ(PimloSave::Load<int>("STASH_NUMBER"), 9);
    EXPECT_TRUE(reported.contains("app_open"));
    EXPECT_FALSE(reported.contains("first_open"));
    EXPECT_THAT(DeviceStore::Load<std::vector<int>>("PLAYER-CLIENT-VERSION-CODES"),
                ElementsAre(Game().gameData.clientVersionCode));
}

TEST_F(StartUpTest, TheFirstRunsValuesArriveInOneFrameAndSoSurviveAKillTogether) {
    Start();
    while (!DeviceStore::KeyExists("FIRST_START_GAME")) loop.Step();
    // The loop above stopped in the first frame that has FIRST_START_GAME, so a key missing here
    // would come later and could be lost in between.
    for (const char* key : {"LEVEL_PROGRESS", "LEVEL_CHEST_POINT_TO_WIN", "MusicOff", "ROOM-COMPLETED", "MAGNET_NUMBER",
                            "_tutorialToPlay"}) {
        EXPECT_TRUE(DeviceStore::KeyExists(key)) << key;
    }
    loop.Step();
    reported.clear();
    StartToMenu();
    EXPECT_FALSE(reported.contains("first_open"));
    EXPECT_EQ(PimloSave::Load<int>("MAGNET_NUMBER"), 1);
}

TEST_F(StartUpTest, TheSpecialOfferIsDueFromTheSixteenthLevel) {
    // The first run writes LEVEL_PROGRESS itself, so it has to be over before the loop sets it.
    // Index 14 is the fifteenth level and 15 the sixteenth.
    StartToMenu();
    for (const int levelIndex : {14, 15}) {
        DeviceStore::Save("LEVEL_PROGRESS", levelIndex);
        loop.Step();
        StartToMenu();
        EXPECT_EQ(Game().showSpecialOffer, levelIndex == 15) << levelIndex;
    }
}

TEST_F(StartUpTest, ASilentServerDelaysTheMenuOnlyByItsTimeOuts) {
    // A server that is down costs under 2 seconds, the limit in StartToMenu; one that stays silent
    // costs the longer waits below.
    server.SetDown(true);
    StartToMenu();
    server.SetDown(false);
    for (const char* request : {"read:version_control/version_data", "file:/content/catalog.json"}) {
        server.Steer().Delay(request, 60s);
    }
    Start();
    // The delayed requests would take 60 seconds, yet the menu comes after about 14.2.
    EXPECT_NEAR(SecondsToMenu(), 1.2 + 10 + 3, 0.5);
    server.Steer().Delay("login", 60s);
    Start();
    EXPECT_NEAR(SecondsToMenu(), 10 + 3, 0.5);
}

TEST_F(StartUpTest, AnOptionalNoticeHoldsTheStartUpUntilItsFirstClose) {
    const Node notice = StartToNotice(R"({"lastVersion": 99999})");
    ASSERT_TRUE(notice);
    // This key is still missing after five seconds, so the first run's set-up waits behind the
    // notice.
    EXPECT_FALSE(DeviceStore::KeyExists("FIRST_START_GAME"));
    Overlay& overlay = *BehaviourOn<Overlay>(notice);
    TestScreen::Tap(notice.Find("closeButton"));
    // Closing again right after the tap must not continue the start-up twice, which would report
    // session_start two times.
    overlay.Close();
    EXPECT_LT(SecondsToMenu(), 1);
    EXPECT_EQ(reported.count("session_start"), 1);
}

TEST_F(StartUpTest, AForcedNoticeLeadsOnlyToTheStore) {
    const Node notice = StartToNotice(R"({"lastVersion": 99999, "supportedVersion": 99999})");
    ASSERT_TRUE(notice);
    TestScreen::Back();
    TestScreen::Tap(notice.Find("closeButton"));
    TestScreen::Tap(notice.Find("storeButton"));
    // SecondsToMenu gives up at 30, so this means that the menu did not come, whichever way the
    // player tried to leave the notice.
    EXPECT_GE(SecondsToMenu(), 30);
    EXPECT_THAT(Device().openedUrls, ElementsAre(Game().gameData.storePages.at(Market::Bazaar)));
}

TEST_F(StartUpTest, StartingOverMakesEveryServiceAnew) {
    StartToMenu();
    // A weak reference becomes empty when its service is destroyed, so it shows that the old clock
    // is gone and not merely replaced in the locator.
    const Weak<TimeManager> oldClock = ServiceLocator::Find<TimeManager>();
    Game().restartRequested.Raise();
    loop.Step();
    EXPECT_FALSE(oldClock);
    EXPECT_NEAR(SecondsToMenu(), 1.3, 0.2);
    EXPECT_TRUE(ServiceLocator::Find<TimeManager>().TryGetTime());
}

TEST_F(StartUpTest, ADamagedStoreIsSetAsideAndTheGameStarts) {
    // These bytes are no database. They must turn up unchanged under the new name, so that the old
    // content is not lost.
    WriteFile(folder.filePath("device.sqlite"), QByteArray(9000, '?'));
    StartToMenu();
    EXPECT_EQ(ReadFile(folder.filePath("device.sqlite.damaged-1")), QByteArray(9000, '?'));
}

TEST_F(StartUpTest, GooglePlaySellsOnlyInIran) {
    // The comma operator starts the game first and then reads the flag, so each call sees the
    // market and zone set before it.
    const auto sells = [this] { return Start(), Game().hasPurchase; };
    DeviceClock::SetZone("Europe/Berlin");
    EXPECT_TRUE(sells());
    // Google Play needs both the zone and inIran: it refuses with the Berlin zone, and again in
    // Tehran once inIran is false.
    settings.market = Market::GooglePlay;
    EXPECT_FALSE(sells());
    DeviceClock::SetZone("Asia/Tehran");
    EXPECT_TRUE(sells());
    settings.inIran = false;
    EXPECT_FALSE(sells());
}

TEST_F(StartUpTest, UndrawnFramesRunAtOverAHundredTimesRealTime) {
    StartToMenu();
    QElapsedTimer wallClock;
    wallClock.start();
    loop.Run(600);
    // Ten minutes are 600'000 milliseconds, so the run may take 6 seconds of wall time.
    EXPECT_LT(wallClock.elapsed(), 600'000 / 100) << "milliseconds for ten minutes at the menu";
}

TEST_F(StartUpTest, ABadRootConfigurationNamesFileFieldAndReason) {
    // One way to spoil a file: original is text that must occur in it, damaged takes its place,
    // and message is what follows the path in the failure.
    struct Damage {
        const char* file;
        const char* original;
        const char* damaged;
        const char* message;
    };
    const Damage damages[] = {
        {"game.json", "coinAdReward", "typo", "coinAdReward: must be above 0"},
        {"game.json", R"("sandbox": false)", R"("sandbox": "no")", "sandbox: expected true or false"},
        {"game.json", R"("lastRoomIndex": 11)", R"("lastRoomIndex": 51)",
         "lastRoomIndex: must be below 51, the number of room keys"},
        {"game.json", R"("lastLevelIndex": 299)", R"("lastLevelIndex": 300)",
         "lastLevelIndex: must be below 300, the number of files in content/levels"},
        {"sounds.json", R"({"name": "TAP"})", R"({"name": "TAP", "volume": 2})",
         "TAP: volume must lie between 0 and 1"},
        {"sounds.json", R"("GENERATE")", R"("GENERATOR")", "GENERATOR: has no file art/sounds/GENERATOR.wav"},
        {"sounds.json", R"({"name": "POP"},)", "", "POP: is not listed, though the game plays it"},
        {"sounds.json", R"("TAVO_GAMEPLAY", "loop": true)", R"("TAVO_GAMEPLAY", "loop": false)",
         "TAVO_GAMEPLAY: must be music that loops"},
    };
    Assets::SetOverrideFolder(folder.path());
    for (const auto& [file, original, damaged, message] : damages) {
        const QString path = QString("content/") + file;
        // The last round's copy has been removed, so this reads the undamaged text and the damages
        // do not add up.
        const QByteArray text = Assets::Read(path);
        ASSERT_TRUE(text.contains(original)) << original;
        WriteFile(folder.filePath(path), QByteArray(text).replace(original, damaged));
        EXPECT_THAT([this] { Start(); }, ThrowsMessage<Failure>(StrEq((path + ": " + message).toStdString())));
        QFile::remove(folder.filePath(path));
    }
    // The folder is set through a static function and would otherwise stay in force after this
    // test.
    Assets::SetOverrideFolder({});
}

}  // namespace
}  // namespace nelka
