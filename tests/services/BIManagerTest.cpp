/*
 * Checks which events BIManager records and with what IDs and fields, and how it picks an A/B
 * group, reads remote values and limits its log files. The fixture collects events by kind, and
 * each test compares the IDs of one kind with an exact list, so an extra event fails as surely as
 * a missing one. Several tests call Settle first, because some reports and the group depend on a
 * start that finishes later.
 */
#include <QFileInfo>

#include "server/save/SaveAndLoadData.h"
#include "services/analytics/FirebaseInit.h"
#include "support/ServerTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BIManagerTest = ServerTest;

TEST_F(BIManagerTest, EventsGetTheirIdsTheStoreAndTheDimensions) {
    Analytics().SetCustomDimension(2, "KoiFish_On");
    // Empty parts in the middle keep their colons, while parts left out at the end add none.
    Analytics().GameAnalyticsDesign("X", "", "", "", "E");
    Analytics().GameAnalyticsDesign("X", "Y");
    EXPECT_EQ(events.back().fields, (Json{{"Store", "Bazaar"}, {"dimension02", "KoiFish_On"}}));
    EXPECT_THAT(TakeEvents(), ElementsAre("X::::E", "X:Y"));

    DeviceStore::Save(SaveAndLoadData::levelProgressID, 9);
    // The false flag makes a Sink, and the saved progress of 9 is reported as 10. The amount is
    // not part of the ID.
    Analytics().GameAnalyticsResource(false, ResourceType::StashLT, 2, "Shop");
    EXPECT_THAT(TakeEvents("resource"), ElementsAre("Sink:StashLT:Shop:10"));

    // Step 21 is not reported at all, and one app_open call is reported three times.
    Analytics().TrackFunnelStep("load_match_21");
    Analytics().TrackFunnelStep("load_match_20");
    Analytics().TrackFunnelStep("app_open");
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("load_match_20", "app_open", "app_open", "app_open"));
}

TEST_F(BIManagerTest, TheEventLogWaitsForItsStartAndTypesItsParameters) {
    FirebaseInit firebase(false);
    // Sent before Settle, so it is lost and not queued. The event with an empty parameter list is
    // not logged either.
    Analytics().FirebaseCostumeEvent("too_early");
    Settle();
    Analytics().FirebaseCostumeEvent("no_parameters", {});
    Analytics().FirebaseCostumeEvent("ad", {{"level", 12}, {"wide", qint64(3)}, {"share", 0.5}, {"kind", "free"}});
    // An int becomes text, while a qint64 and a double stay numbers.
    EXPECT_EQ(events.back().fields, (Json{{"level", "12"}, {"wide", 3}, {"share", 0.5}, {"kind", "free"}}));
    EXPECT_THAT(TakeEvents("log"), ElementsAre("ad"));
}

TEST_F(BIManagerTest, ASandboxBuildReportsNothing) {
    FirebaseInit firebase(true);
    BIManager sandbox(Market::Myket, true);
    Settle();
    // Cleared after Settle, so only the two calls below are judged.
    events.clear();
    sandbox.GameAnalyticsDesign("X");
    sandbox.FirebaseCostumeEvent("first_open");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(BIManagerTest, AVariantIsDrawnOnceAndAgainOnlyWhenItIsGone) {
    // Each call is a new start of the app with other variants on the server; what the device saved
    // carries over.
    const auto groupAfterStartWith = [&](const QByteArray& variants) {
        server.PutObject("services", "ab_test", R"({"ID":"LiveOps","Variants":)" + variants + "}");
        Restart();
        Analytics().Setup(Nakama());
        Settle();
        return Analytics().TryGetAbTestGroup(ABTestIDS::LiveOps);
    };
    EXPECT_EQ(groupAfterStartWith(R"([{"Chance":0,"Value":"a"}])"), std::nullopt);
    EXPECT_EQ(groupAfterStartWith(R"([{"Chance":1,"Value":"a"}])"), "a");
    // The group "a" stays although its chance is now 0. It is given up below, when it is no longer
    // among the variants.
    EXPECT_EQ(groupAfterStartWith(R"([{"Chance":0,"Value":"a"},{"Chance":100,"Value":"b"}])"), "a");
    EXPECT_EQ(groupAfterStartWith(R"([{"Chance":1,"Value":"b"},{"Chance":1,"Value":"c"}])"), "b");
    // With the server down the empty list cannot be read, so the saved group stays.
    server.SetDown(true);
    EXPECT_EQ(groupAfterStartWith("[]"), "b");
}

TEST_F(BIManagerTest, RemoteValuesAreTextOrRecords) {
    using Record = std::map<QString, int>;
    EXPECT_EQ(Analytics().GetRemoteConfigsValue("level_reward_1"), "");
    // Without a remote value a record is empty, whereas plain text is an empty string.
    EXPECT_FALSE(Analytics().GetRemoteConfigsValue<Record>("tile_type_count1"));
    AnalyticsService::remoteOverride.Add(listener, [](const QString& key) {
        return std::optional(key == "level_reward_1" ? Json("coin5") : Json{{"additional-types", 2}});
    });
    EXPECT_EQ(Analytics().GetRemoteConfigsValue("level_reward_1"), "coin5");
    EXPECT_EQ(Analytics().GetRemoteConfigsValue<Record>("tile_type_count1").value().at("additional-types"), 2);
}

TEST_F(BIManagerTest, TheLogFileIsCapped) {
    // 30 events of 50,000 characters make 1.5 million, enough to fill the current file and start
    // again, so both files must exist within the cap.
    for (int count = 0; count < 30; ++count) Analytics().GameAnalyticsDesign(QString(50'000, 'x'));
    for (const char* name : {"analytics.jsonl", "analytics.old.jsonl"}) {
        EXPECT_GT(QFileInfo(profile->PathOf(name)).size(), 0);
        EXPECT_LE(QFileInfo(profile->PathOf(name)).size(), AnalyticsLog::capBytes);
    }
}

}  // namespace
}  // namespace nelka
