/*
 * Runs the asset loader against a fake web and a stored profile, to see what is downloaded, kept
 * and handed out when answers are good, wrong or absent. A test publishes files with a catalogue
 * of their sizes and hashes, runs the loop so that downloads can finish, and then loads through
 * the same service. The LoadWait calls give their result at once, without the loop. Room indexes
 * count from 0 and file names from 1, so index 50 is P_Room_51.
 */
#include "core/content/AssetLoader.h"

#include <QCryptographicHash>
#include <QDir>

#include "engine/Art.h"
#include "engine/Failure.h"
#include "platform/store/Files.h"
#include "play/level/LevelInfo.h"
#include "play/level/LevelText.h"
#include "support/FakeWeb.h"
#include "support/FullDisk.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

class AssetLoaderTest : public ProfileTest {
protected:
    static AssetLoader& Loader() { return ServiceLocator::Find<AssetLoader>(); }

    // The members are built before this body runs, so the fake web already stands when the loader
    // is created. Restart drops the loader, and a test that goes on after it has to create a new
    // one.
    AssetLoaderTest() { ServiceLocator::Create<AssetLoader>(); }

    // Replaces the catalogue with one that lists just these files, under the next version number,
    // and has the loader read it. Pages served by earlier calls stay on the web.
    void Publish(const std::map<QString, QByteArray>& files) {
        Json listed = Json::object();
        for (const auto& [name, bytes] : files) {
            const QString hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
            listed[name.toStdString()] = {{"size", bytes.size()}, {"sha256", hash}};
            // The catalogue keeps the plain name and the web gets the encoded one: "Level 1.txt"
            // is served as "Level%201.txt".
            web.Serve("/content/" + QString(name).replace(" ", "%20"), bytes);
        }
        const Json catalogue{{"version", QString::number(++version)}, {"files", listed}};
        web.Serve("/content/catalog.json", ToJsonText(catalogue).toUtf8());
        Loader().UpdateCatalogue({});
        loop.Step();
    }

    /// Every callback that the download runs.
    QStringList DownloadRoom(int index, double seconds = 1) {
        QStringList outcomes;
        Loader().DownloadAsync_Room(
            index, [&] { outcomes << "succeeded"; }, [&] { outcomes << "failed"; });
        loop.Run(seconds);
        return outcomes;
    }

    FakeWeb web;
    int version = 0;
};

TEST_F(AssetLoaderTest, ADownloadedRoomBringsItsPicturesAndNothingElse) {
    // P_Room_510 merely shares the prefix, Screen.qml is no picture, and the path with ".." climbs
    // out of the art folder, so none of these may be requested along with room 51.
    Publish({{"P_Room_51.json", "{}"},
             {"P_Room_51/art/rooms/new/sofa.svg", R"(<svg viewBox="0 0 30 20"/>)"},
             {"P_Room_51/art/Screen.qml", "code"},
             {"P_Room_51/art/../content/game.svg", "trick"},
             {"P_Room_510.json", "another"}});
    EXPECT_FALSE(Loader().IsRoomAssetCached(50));
    // Publish has already fetched the catalogue; the count below is to cover the download alone,
    // which fetches it again.
    web.requested.clear();
    EXPECT_EQ(DownloadRoom(50), QStringList{"succeeded"});
    EXPECT_EQ(web.requested.size(), 3) << "the catalogue, the room and its picture";

    Restart();
    ContentHandle room = ServiceLocator::Create<AssetLoader>().LoadWait_Room(50, {});
    ASSERT_TRUE(room);
    EXPECT_EQ(room->text, "{}");
    EXPECT_EQ(Art::NaturalSize("rooms/new/sofa"), QSizeF(30, 20));
    // The room's pictures are known to Art just as long as the handle is held.
    room.reset();
    EXPECT_FALSE(Art::Exists("rooms/new/sofa"));
}

// A new catalogue and a new room that a full disk refuses leave the old ones whole for the next start, with the files
// that the old catalogue lists.
TEST_F(AssetLoaderTest, AFullDiskKeepsTheCatalogueAndTheRoomsThatItHad) {
    Publish({{"P_Room_51.json", "{}"}});
    ASSERT_EQ(DownloadRoom(50), QStringList{"succeeded"});
    QStringList outcomes;
    {
        // The disk is full within this block alone: the new catalogue and the new room both meet
        // it, the restart below does not.
        const FullDisk disk(0);
        Publish({{"P_Room_51.json", "new"}});
        outcomes = DownloadRoom(50);
    }
    Restart();
    ContentHandle room = ServiceLocator::Create<AssetLoader>().LoadWait_Room(50, {});

    EXPECT_EQ(outcomes, QStringList{"failed"});
    ASSERT_TRUE(room);
    EXPECT_EQ(room->text, "{}");
}

TEST_F(AssetLoaderTest, EveryFailedDownloadIsReportedOnce) {
    Publish({{"P_Room_20.json", "true"}});
    const QString url = "/content/P_Room_20.json";
    // "fake" is four bytes long like "true", so the size agrees with the catalogue and only the
    // hash tells them apart.
    web.Serve(url, "fake");
    EXPECT_EQ(DownloadRoom(19), QStringList{"failed"});
    web.pages.erase(url);
    EXPECT_EQ(DownloadRoom(19), QStringList{"failed"});
    // An entry without a response means that nothing answers, unlike the erased page above. The
    // run of 840 seconds leaves time for the loader to give up, and for a second report to show
    // itself.
    web.pages[url] = std::nullopt;
    EXPECT_EQ(DownloadRoom(19, 840), QStringList{"failed"});
    EXPECT_EQ(DownloadRoom(51), QStringList{"failed"});
    EXPECT_EQ(DownloadRoom(20), QStringList{"failed"}) << "neither built in nor listed";
    EXPECT_FALSE(Loader().IsRoomAssetCached(19));
    EXPECT_FALSE(Loader().IsRoomAssetCached(20));
}

TEST_F(AssetLoaderTest, TheDefaultRoomStandsInForOneThatFails) {
    Publish({{"P_Room_30.json", "faulty"}, {"DefaultRoom.json", "porch"}});
    Loader().DownloadAssetAsync("DefaultRoom", {}, {}, {});
    DownloadRoom(29);
    // Room 29 was downloaded but is refused by the check, and room 40 is not in the catalogue;
    // both must end in the default room.
    for (const int index : {29, 40}) {
        const ContentHandle room = Loader().LoadWait_Room(index, [](const Content& content, bool isDefault) {
            if (content.text == "faulty") throw Failure("no room");
            EXPECT_TRUE(isDefault);
        });
        EXPECT_EQ(room->text, "porch");
    }
    int failures = 0;
    const auto refuse = [](const Content&, bool) { throw Failure("no room"); };
    // The check refuses the default room as well, which leaves nothing to hand out. Two refusals
    // still make one failure call.
    EXPECT_FALSE(Loader().LoadWait_Room(29, refuse, [&] { ++failures; }));
    EXPECT_EQ(failures, 1);
}

TEST_F(AssetLoaderTest, TheFirstLevelIsPrefetchedAndADamagedOneGivesWayToTheBuiltIn) {
    // The remote text is that of built-in level 2, while the fallback is level 0, so the result
    // shows which source was used.
    const QString remote = LevelText::Write(LevelInfo::BuiltIn(2));
    const auto loaded = [] { return LevelText::Write(Loader().LoadWait_Level("Level 1", 0)); };
    Publish({{"Level 1.txt", remote.toUtf8()}});
    web.Serve("/", "ok");
    Loader().TryDownloadRemoteLevels();
    loop.Run(1);
    EXPECT_EQ(loaded(), remote);

    // Matches names of 64 characters, the length of a SHA-256 in hex; at(0) relies on the prefetch
    // having stored such a file.
    const QFileInfo cached = QDir(profile->PathOf("downloads")).entryInfoList({QString(64, '?')}).at(0);
    // Overwrites the file at its old length, so that its size gives no hint of the damage.
    WriteFile(cached.filePath(), QByteArray(cached.size(), '#'));
    EXPECT_EQ(loaded(), LevelText::Write(LevelInfo::BuiltIn(0)));
    EXPECT_FALSE(Loader().IsAssetCached("Level 1"));
}

TEST_F(AssetLoaderTest, OnlyTheAnswers200And201MeanOnline) {
    for (const int status : {200, 201, 204, 500, 0}) {
        // Status 0 stands for no response at all. 204 is in the list because it is a success in
        // HTTP and yet must not count as online.
        web.pages["/"] = status ? std::optional(HttpResponse{.status = status}) : std::nullopt;
        auto result = TranslatedStatusCode::None;
        Loader().CheckInternetConnectionSync([&](TranslatedStatusCode code) { result = code; }, 2.5, 3);
        // Runs just past the 2.5 seconds passed above; a callback that never came would leave None
        // and fail the check.
        loop.Run(2.6);
        const bool online = status == 200 || status == 201;
        EXPECT_EQ(result, online ? TranslatedStatusCode::OK : TranslatedStatusCode::InternetProblem) << status;
    }
}

}  // namespace
}  // namespace nelka
