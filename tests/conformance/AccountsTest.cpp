// Accounts, the wallet, reports and storage, as every server must keep them.

#include <QRegularExpression>
#include <QTimeZone>

#include "conformance/Conformance.h"
#include "engine/Assets.h"

namespace nelka::conformance {
namespace {

using ConformanceAccounts = Conformance;
NELKA_ON_EVERY_SERVER(ConformanceAccounts);

// The repeated calls show that a wallet request can be sent again without counting twice. The
// profile part reads the result back through another player.
TEST_P(ConformanceAccounts, TheClockTheWalletAndTheProfile) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    const Answer time = ann.Call("time");
    ASSERT_EQ(time.status, 200);
    // The parsed text carries no zone, so it first counts as local time. setTimeZone keeps the
    // clock reading and only relabels it as UTC; converting it instead would shift the hours.
    QDateTime told = QDateTime::fromString(time.body.value("time", QString()), "yyyy-MM-dd HH:mm:ss");
    told.setTimeZone(QTimeZone::utc());
    ASSERT_TRUE(told.isValid()) << time.body;
    EXPECT_GE(told, QDateTime::currentDateTimeUtc().addSecs(-60)) << "a test clock only ever moves ahead";

    // The account holds the wallet as JSON text inside JSON, so Nested has to open it before it
    // can be compared. Each call asks the server again.
    const auto wallet = [&] { return Nested(ann.Http("GET", "/v2/account").body.value("wallet", Json())); };
    // The change and the resulting balance agree: 100 coins less 30 are 70, and the 2 gems stay.
    const Json sync = Json::parse(
        R"({"WalletDatas":[{"Changeset":{"coin":-30},"MetaData":{}}],"CurrentCoinCount":70,"CurrentGemCount":2})");
    // The second round must answer 200 and add nothing: the wallet stays at 100 coins, not 200.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(ann.Call("initialize_wallet", {{"Changeset", {{"coin", 100}, {"gem", 2}}}}).status, 200);
    }
    EXPECT_EQ(wallet(), Json({{"coin", 100}, {"gem", 2}}));
    // The same change arrives twice, as after a lost reply, and counts once: 70 coins, not 40.
    for (int time = 0; time < 2; ++time) EXPECT_EQ(ann.Call("update_wallet", sync).status, 200);
    EXPECT_EQ(wallet(), Json({{"coin", 70}, {"gem", 2}}));

    ann.Call("update_player_account",
             {{"displayName", "آنی"}, {"metadata", {{"avatarIndex", 3}, {"level_number", 9}}}});
    // The second update shows that metadata is merged: level_number goes from 9 to 10, while
    // avatarIndex stays 3 although it isn't sent. A null displayName leaves the name alone.
    ann.Call("update_player_account",
             {{"displayName", nullptr}, {"userName", "x"}, {"metadata", {{"level_number", 10}}}});
    // Each refused update also carries the display name "x", so the name read below shows that a
    // refusal changes nothing, not even the valid part.
    for (const Json& forged :
         {Json{{"HeartData", "{}"}}, Json{{"weekly_leaderboard_wins1", 9}}, Json{{"monthly_leaderboard_wins3", 1}},
          Json{{"nested", {1, 2}}}, Json{{"huge", std::string(5000, 'x')}}}) {
        EXPECT_GE(ann.Call("update_player_account", {{"displayName", "x"}, {"metadata", forged}}).status, 400)
            << forged;
    }
    const Json user = bob.Http("GET", "/v2/user?ids=" + ann.id).body["users"][0];
    EXPECT_EQ(user["display_name"], "آنی");
    EXPECT_EQ(Nested(user["metadata"]), Json({{"avatarIndex", 3}, {"level_number", 10}}));
}

TEST_P(ConformanceAccounts, AReportNamesAnotherExistingPlayerBriefly) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    // Hands back the status alone, so each line below varies one argument of a report that is
    // otherwise accepted.
    const auto report = [&](const QString& target, const QString& reason, const QString& explanation = "") {
        return ann.Call("report_player", {{"target_user_id", target}, {"reason", reason}, {"explanation", explanation}})
            .status;
    };
    EXPECT_EQ(report(bob.id, "توهین"), 200);
    EXPECT_GE(report(ann.id, "توهین"), 400);
    // A well-formed id that belongs to nobody, so the refusal comes from the lookup and not from
    // the format.
    EXPECT_GE(report("00000000-0000-4000-8000-000000000001", "توهین"), 400);
    EXPECT_GE(report(bob.id, QString(201, u'ن')), 400);
    EXPECT_GE(report(bob.id, "توهین", QString(1001, u'ن')), 400);
}

TEST_P(ConformanceAccounts, ObjectsAreTheirOwnersAndRewardsAreOnlyEmptied) {
    Player& ann = NewPlayer("آنا");
    Player& bob = NewPlayer("بابک");
    const Json progress = {{"level_number", 7}, {"saved_progress", {{"COIN", "5"}}}};
    ASSERT_EQ(ann.Write("save_progress", "player_progress", progress).status, 200);
    EXPECT_EQ(ann.Read("save_progress", "player_progress"), progress);
    // Read still expects status 200 here: a hidden object is left out of the answer, which gives a
    // null Json, and isn't an error.
    EXPECT_EQ(bob.Read("save_progress", "player_progress", ann.id), Json());
    EXPECT_EQ(ann.Read("save_progress", "player_progress", ""), Json()) << "no user id means the server's";

    // Bob stores a public object under the same collection and key as the server's. Ann asks
    // without an owner and must still get the server's value, true, and not Bob's false.
    bob.Write("services", "active_services", {{"SocialActive", false}}, 2);
    EXPECT_EQ(ann.Read("services", "active_services", "")["SocialActive"], true);

    for (const char* key : {"leaderboard", "cash_reward_tournament"}) {
        EXPECT_GE(ann.Write("unclaimed_rewards", key, {{"weekly_leaderboard_reward_rank1", 9}}).status, 400) << key;
        EXPECT_EQ(ann.Write("unclaimed_rewards", key, Json::object()).status, 200) << key;
    }
    const Json phone = {{"phoneNumber", "09120000000"}, {"askPhoneNumber", false}};
    EXPECT_EQ(ann.Write("cash_reward_tournament", "phone_number", phone).status, 200);
    EXPECT_EQ(ann.Read("cash_reward_tournament", "phone_number"), phone);
    EXPECT_EQ(bob.Read("cash_reward_tournament", "phone_number", ann.id), Json());
}

/// Every public object of the seed, and each picture that it names. A real server serves no files, so there they
/// are whole addresses on the files host, which tests/scripts/files_host.sh fetches.
TEST_P(ConformanceAccounts, EverySeededObjectIsPublicAndItsPicturesAreServed) {
    Player& ann = NewPlayer("آنا");
    const QStringList files = Assets::List("content/server/storage");
    // A floor on the list, as an empty one would let the loop below pass without checking
    // anything.
    ASSERT_GE(files.size(), 10);
    const QString filesUrl = server->FilesUrl();
    if (!server->HasSamples()) ASSERT_FALSE(filesUrl.isEmpty()) << "NELKA_FILES_URL names the module's files host";
    int pictures = 0;
    for (const QString& file : files) {
        // The folder is the collection and the file name without its five-character ending is the
        // key: storage/services/active_services.json is read as services and active_services.
        const Json value = ann.Read(file.section('/', -2, -2), file.section('/', -1).chopped(5), "");
        ASSERT_TRUE(value.is_object()) << qPrintable(file);
        // Matches a whole quoted string in the dumped JSON, with or without a scheme and host, as
        // long as its path starts with /art/ or /media/. A path in the middle of a longer text
        // isn't matched.
        static const QRegularExpression picture(R"re("((?:https?://[^/"]+)?/(?:art|media)/[^"]+)")re");
        for (const auto& match : picture.globalMatch(QString::fromStdString(value.dump()))) {
            const QString address = match.captured(1);
            ++pictures;
            if (!filesUrl.isEmpty()) {
                // The added slash keeps out a host whose name merely begins with the same
                // characters.
                EXPECT_TRUE(address.startsWith(filesUrl + '/')) << qPrintable(file) << ": " << qPrintable(address);
            } else {
                EXPECT_EQ(server->wire().Http("GET", address, {}, {}).status, 200) << qPrintable(address);
            }
        }
    }
    // Keeps the test from passing when the pattern finds nothing. A picture named twice counts
    // twice.
    EXPECT_GE(pictures, 9);
}

}  // namespace
}  // namespace nelka::conformance
