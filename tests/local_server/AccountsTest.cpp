/*
 * Hands requests to a local server inside the test's own process and checks the account side:
 * login, tokens, profile, wallet, reports, deletion and what outlasts a restart. Ann and Bob make
 * the ordinary calls, while raw requests are used where a test needs a token or key of its own
 * choice. Expiry is tested by moving the fixture's clock, so nothing here waits in real time.
 */
#include <QTemporaryDir>

#include "local_server/ServerFixture.h"
#include "local_server/api/Wire.h"

using namespace std::chrono_literals;

namespace nelka::local {
namespace {

// Basic authorization encodes a name and a password joined by a colon; the key takes the place of
// the name and the password is empty.
const QByteArray RightKey = "Basic " + QByteArray("quietlamps:").toBase64();

class ServerAccounts : public ServerFixture {
protected:
    int StatusWith(const QByteArray& token) {
        return server.Handle({"GET", "/v2/account", "Bearer " + token, {}}).status;
    }

    // A refresh is authorized by the server key, as a login is, and carries its token in the body.
    Response Refresh(const Json& token) {
        return server.Handle({"POST", "/v2/account/session/refresh", RightKey, ToBytes({{"token", token}})});
    }
};

QByteArray Bytes(const Json& text) {
    return text.get<QString>().toUtf8();
}

TEST_F(ServerAccounts, TokensExpireAndRefreshUntilTheRefreshTokenDoes) {
    const Json login = ann.LogIn();
    // The field appears only when a login makes a new account, and Ann already has one.
    EXPECT_FALSE(login.contains("created"));
    Pass(59s);
    EXPECT_EQ(StatusWith(Bytes(login["token"])), 200);
    // The token lasts less than 60 seconds: it is good at 59 and refused at 60, by requests and
    // sockets alike.
    Pass(1s);
    EXPECT_EQ(StatusWith(Bytes(login["token"])), 401);
    EXPECT_FALSE(server.OpenSocket(Bytes(login["token"]), {}));

    const Json renewed = Json::parse(Refresh(login["refresh_token"]).body);
    EXPECT_EQ(StatusWith(Bytes(renewed["token"])), 200);
    // The two kinds of token cannot stand in for each other: a session token does not refresh, and
    // a refresh token opens no account.
    EXPECT_EQ(Refresh(renewed["token"]).status, 401);
    EXPECT_EQ(StatusWith(Bytes(renewed["refresh_token"])), 401);
    // The refresh token of the login is now an hour and a minute old and has run out as well.
    Pass(1h);
    EXPECT_EQ(Refresh(login["refresh_token"]).status, 401);
}

TEST_F(ServerAccounts, ForgedTokensAreRefused) {
    // A token has three parts divided by dots: header, payload and signature. Below, Bob's payload
    // is put between Ann's header and signature, which no longer match it.
    const QByteArrayList own = ann.Token().split('.');
    const QByteArrayList other = bob.Token().split('.');
    // Shares the clock and the player's name, so its token is well formed and in date, and only
    // its origin is wrong.
    LocalServer elsewhere({.clock = [this] { return now; }});
    for (const QByteArray& token :
         QByteArrayList{"", "..", own[0] + '.' + other[1] + '.' + own[2],
                        ToBase64Url(R"({"alg":"none"})") + '.' + own[1] + '.', TestPlayer(elsewhere, "ann").Token()}) {
        EXPECT_EQ(StatusWith(token), 401) << token.data();
    }
}

TEST_F(ServerAccounts, LoginNeedsTheKeyAndASoundDeviceId) {
    // A wrong or absent key gives 401 even with a sound body. With the right key, an id that is
    // too short, has spaces or is a number gives 400, as does a body that is not JSON.
    const struct {
        QByteArray authorization;
        QByteArray body;
        int status;
    } cases[] = {{RightKey, R"({"id":"0123456789"})", 200},
                 {"Basic " + QByteArray("wrong:").toBase64(), R"({"id":"0123456789"})", 401},
                 {"", R"({"id":"0123456789"})", 401},
                 {RightKey, R"({"id":"short"})", 400},
                 {RightKey, R"({"id":"with some spaces"})", 400},
                 {RightKey, R"({"id":12345678901})", 400},
                 {RightKey, "{", 400}};
    for (const auto& c : cases) {
        EXPECT_EQ(server.Handle({"POST", "/v2/account/authenticate/device", c.authorization, c.body}).status, c.status)
            << c.body.data();
    }
}

TEST_F(ServerAccounts, ProfileUpdatesMergeAndCannotTouchWhatTheServerCounts) {
    ann.Call("update_player_account",
             {{"displayName", "آنی"}, {"metadata", {{"avatarIndex", 3}, {"level_number", 9}}}});
    // A null name leaves the old one in place, and metadata is merged key by key: the level goes
    // from 9 to 10 while avatarIndex stays 3.
    ann.Call("update_player_account", {{"displayName", nullptr}, {"metadata", {{"level_number", 10}}}});
    // Refused as a whole: values that the server keeps itself, a nested value and an overlong one.
    // The name sent along must not be stored either, which the look through Bob's eyes confirms.
    for (const Json& forged : {Json{{"HeartData", "{}"}}, Json{{"weekly_leaderboard_wins1", 9}},
                               Json{{"nested", {1, 2}}}, Json{{"huge", std::string(5000, 'x')}}}) {
        EXPECT_NE(ann.Call("update_player_account", {{"displayName", "x"}, {"metadata", forged}}).status, 200)
            << forged;
    }
    Json user = bob.Http("GET", "/v2/user?ids=" + ann.id).body["users"][0];
    EXPECT_EQ(user["display_name"], "آنی");
    EXPECT_EQ(Nested(user["metadata"]), Json({{"avatarIndex", 3}, {"level_number", 10}}));
}

TEST_F(ServerAccounts, TheWalletFollowsTheDeviceEvenWhenACallIsRepeated) {
    const auto wallet = [&] { return Nested(ann.Http("GET", "/v2/account").body["wallet"]); };
    const Json sync = Json::parse(
        R"({"WalletDatas":[{"Changeset":{"coin":-30},"MetaData":{}}],"CurrentCoinCount":70,"CurrentGemCount":2})");
    // A repeated start must not add up to 200 coins.
    for (int time = 0; time < 2; ++time) ann.Call("initialize_wallet", {{"Changeset", {{"coin", 100}, {"gem", 2}}}});
    EXPECT_EQ(wallet(), Json({{"coin", 100}, {"gem", 2}}));
    // The change takes 30 from 100. Applied twice it would leave 40, but the counts sent along, 70
    // and 2, are what the wallet has to end with.
    for (int time = 0; time < 2; ++time) ann.Call("update_wallet", sync);
    EXPECT_EQ(wallet(), Json({{"coin", 70}, {"gem", 2}}));
}

TEST_F(ServerAccounts, AReportNamesAnotherExistingPlayer) {
    const auto report = [&](const QString& target) {
        return ann.Call("report_player", {{"target_user_id", target}, {"reason", "توهین"}, {"explanation", ""}}).status;
    };
    EXPECT_EQ(report(bob.id), 200);
    EXPECT_EQ(report(ann.id), 400);
    // A fresh id belongs to no account, so this is a player not found, unlike the report on
    // oneself above.
    EXPECT_EQ(report(NewId()), 404);
}

TEST_F(ServerAccounts, DeletionEndsTokensSocketsAndData) {
    const Json login = ann.LogIn();
    ann.Connect();
    ann.Write("notes", "shared", {{"a", 1}}, 2);
    ann.Call("update_leaderboard_score", {{"score", 500}});
    EXPECT_EQ(ann.Http("DELETE", "/v2/account").status, 200);

    EXPECT_EQ(ann.closeCode, 1000);
    // No time has passed since the login, so these tokens are refused because the account is gone
    // and not because they ran out.
    EXPECT_EQ(StatusWith(Bytes(login["token"])), 401);
    EXPECT_EQ(Refresh(login["refresh_token"]).status, 401);
    EXPECT_EQ(bob.Read("notes", "shared", ann.id), Json());
    EXPECT_NE(bob.Http("GET", "/v2/leaderboard/weekly_leaderboard").body["records"][0].at("owner_id"), Json(ann.id));
    // The same device may come back, but as a new account.
    EXPECT_EQ(ann.LogIn()["created"], true);
}

TEST(ServerRestart, KeepsAccountsTokensAndOneSetOfSamples) {
    QTemporaryDir folder;
    QByteArray token;
    Json groups;
    {
        // The inner block closes the first server before the second one opens the same folder.
        LocalServer first({.dataFolder = folder.path()});
        TestPlayer ann(first, "ann");
        ann.Write("save_progress", "player_progress", {{"level", 7}});
        token = ann.Token();
        groups = ann.Http("GET", "/v2/group?limit=100").body;
    }
    LocalServer second({.dataFolder = folder.path()});
    // The token was issued before the restart, so whatever the server needs to verify it has to be
    // kept with the data.
    EXPECT_EQ(second.Handle({"GET", "/v2/account", "Bearer " + token, {}}).status, 200);
    TestPlayer ann(second, "ann");
    EXPECT_EQ(ann.Read("save_progress", "player_progress"), Json({{"level", 7}}));
    // Equal lists mean that the sample clans were neither made a second time nor given new ids.
    EXPECT_EQ(ann.Http("GET", "/v2/group?limit=100").body, groups);
}

}  // namespace
}  // namespace nelka::local
