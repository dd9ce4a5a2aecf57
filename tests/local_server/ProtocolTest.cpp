/*
 * Sends the server malformed requests and frames, then checks who may read and write stored
 * objects, which paths are served as files, and how steering fails, delays and logs calls. Broken
 * input goes straight to server.Handle or server.Send so that it arrives exactly as written, while
 * ordinary calls use the players' helpers. The steering test depends on its order, since it
 * empties the call log before counting what is in it.
 */
#include <QRegularExpression>

#include "engine/Art.h"
#include "engine/Assets.h"
#include "local_server/ServerFixture.h"
#include "local_server/api/Wire.h"

using namespace std::chrono_literals;

namespace nelka::local {
namespace {

using ServerProtocol = ServerFixture;

TEST_F(ServerProtocol, BadRequestsGetTheirErrorCode) {
    // Nesting this deep could exhaust the stack of a parser that recurses without a limit; it has
    // to come back as an ordinary 400.
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    // The code is the one inside the JSON body: 3 goes with the 400s and 5 with the 404s. A score
    // may be at most 500 per call, so 501 is just over. 18446744073709551615 is 2^64 - 1, which
    // would turn into -1 if forced into a signed 64-bit number. The bytes ff fe are not valid
    // UTF-8.
    const struct {
        QByteArray method, target, body;
        int status, code;
    } cases[] = {
        {"POST", "/v2/rpc/nope", "", 404, 5},
        {"POST", "/v2/rpc/time", R"({"bare":1})", 400, 3},
        {"POST", "/v2/rpc/time?unwrap", R"({"a":)" + deep + "}", 400, 3},
        {"POST", "/v2/rpc/time?unwrap", R"({"a":")" + QByteArray(256 * 1024, 'x') + R"("})", 400, 3},
        {"POST", "/v2/rpc/gift_verify_code?unwrap", "{\"code\":\"\xff\xfe\"}", 400, 3},
        {"POST", "/v2/rpc/update_leaderboard_score?unwrap", R"({"score":-1})", 400, 3},
        {"POST", "/v2/rpc/update_leaderboard_score?unwrap", R"({"score":"5"})", 400, 3},
        {"POST", "/v2/rpc/update_leaderboard_score?unwrap", R"({"score":501})", 400, 3},
        {"POST", "/v2/rpc/update_leaderboard_score?unwrap", R"({"score":18446744073709551615})", 400, 3},
        {"POST", "/v2/rpc/update_leaderboard_score?unwrap", "{}", 400, 3},
        {"PUT", "/v2/storage", R"({"objects":[{"collection":"a","key":"b","value":"[1]"}]})", 400, 3},
        {"PUT", "/v2/storage", R"({"objects":[{"collection":"a","key":"b","value":"{}","version":"x"}]})", 400, 3},
        {"PUT", "/v2/storage", R"({"objects":[7]})", 400, 3},
        {"POST", "/v2/storage", R"({"object_ids":[{"collection":"a","key":"b","user_id":"' OR 1"}]})", 400, 3},
        {"GET", "/v2/user?ids=nobody", "", 400, 3},
        {"GET", "/v2/leaderboard/nope", "", 404, 5},
        {"GET", "/v2/leaderboard/weekly_leaderboard?owner_ids=", "", 400, 3},
        {"GET", "/v2/leaderboard/weekly_leaderboard?cursor=AAAA", "", 400, 3},
        {"GET", "/v2/tournament/cash_reward_tournament?limit=101", "", 400, 3},
        {"GET", "/v2/group?limit=-1", "", 400, 3},
        {"GET", "/v2/channel/3...", "", 400, 3},
        {"PATCH", "/v2/account", "", 404, 5},
    };
    for (const auto& c : cases) {
        // A valid token goes with each request, so none of them fails for want of one.
        const Response response = server.Handle({c.method, c.target, "Bearer " + ann.Token(), c.body});
        EXPECT_EQ(response.status, c.status) << c.target.data() << ' ' << c.body.left(80).data();
        EXPECT_EQ(Json::parse(response.body).value("code", 0), c.code) << c.target.data();
    }
}

TEST_F(ServerProtocol, BadFramesCloseTheSocket) {
    // A close code of 0 means that the socket stays open. Padding with spaces keeps the JSON
    // valid, so the last two cases differ only in size: 4096 bytes pass and 4097 are too many.
    const std::pair<QByteArray, int> cases[] = {
        {"{}", 1000},
        {"ping", 1000},
        {R"({"cid":"1"})", 1000},
        {R"({"cid":1,"ping":{}})", 1000},
        {R"({"cid":"1","ping":{},"extra":1})", 1000},
        {R"({"ping":{"extra":1}})", 1000},
        {R"({"channel_message_send":{"channel_id":"x","content":{}}})", 1000},
        {QByteArray(R"({"ping":{}})").leftJustified(4097), 1009},
        {QByteArray(R"({"ping":{}})").leftJustified(4096), 0},
    };
    for (const auto& [frame, closeCode] : cases) {
        // Each frame needs a fresh connection, because the one before may have closed the socket.
        ann.Connect();
        server.Send(*ann.socket, frame);
        EXPECT_EQ(ann.closeCode, closeCode) << frame.left(80).data();
        // A ping is answered only where the socket was meant to survive, which shows that the
        // close took effect.
        EXPECT_EQ(ann.Ask("ping", Json::object()).contains("pong"), closeCode == 0);
    }
}

TEST_F(ServerProtocol, ObjectsAreTheirOwnersAndABadBatchWritesNothing) {
    ann.Write("save_progress", "player_progress", {{"level", 3}});
    // Somebody else's object reads as null, just as an absent one does.
    EXPECT_EQ(bob.Read("save_progress", "player_progress", ann.id), Json());
    EXPECT_EQ(ann.Read("save_progress", "player_progress", ""), Json());

    bob.Write("services", "active_services", {{"SocialActive", false}}, 2);
    // An empty owner means the shared object, which bob's own one of the same name must not
    // replace.
    EXPECT_EQ(ann.Read("services", "active_services", "")["SocialActive"], true);

    // The first object is valid and would overwrite the level; the second has a value that is not
    // JSON and must sink both.
    const Json batch = Json::parse(R"({"objects":[{"collection":"save_progress","key":"player_progress","value":"{}"},
                                                  {"collection":"a","key":"b","value":"no"}]})");
    EXPECT_EQ(ann.Http("PUT", "/v2/storage", batch).status, 400);
    EXPECT_EQ(ann.Read("save_progress", "player_progress"), Json({{"level", 3}}));
}

TEST_F(ServerProtocol, NamesFromOutsideReachNoOtherFile) {
    // Joined into a path unchecked, this collection would lead out of the storage folder.
    EXPECT_EQ(ann.Read("..", "rankings", ""), Json());
    // Covers plain and percent-encoded dots, bare folders, and a path that leaves /art only to
    // come back to it.
    for (const char* target : {"/content/../gift_codes.json", "/media/%2e%2e/gift_codes.json", "/content/",
                               "/art/../art/rewards/coin.svg", "/server/gift_codes.json"}) {
        EXPECT_EQ(server.Handle({"GET", target, {}, {}}).status, 404) << target;
    }
    // Shows that files are served at all, so the 404s above mean something.
    EXPECT_EQ(server.Handle({"GET", "/", {}, {}}).status, 200);
}

TEST_F(ServerProtocol, EverySeededObjectIsReadableAndItsPicturesAreServed) {
    const QStringList files = Assets::List("content/server/storage");
    // Without this the loop would pass on an empty list.
    ASSERT_GE(files.size(), 10);
    for (const QString& file : files) {
        // The folder is the collection and the file name without its five-character extension is
        // the key: services/active_services.json gives services and active_services.
        const Json value = ann.Read(file.section('/', -2, -2), file.section('/', -1).chopped(5), "");
        ASSERT_TRUE(value.is_object()) << qPrintable(file);
        // Any quoted text that starts with a slash is taken for a path and must be served without
        // a token.
        for (const auto& match : QRegularExpression("\"(/[^\"]+)\"").globalMatch(ToJsonText(value))) {
            const Response response = server.Handle({"GET", match.captured(1).toUtf8(), {}, {}});
            EXPECT_EQ(response.status, 200) << qPrintable(match.captured(1));
            EXPECT_TRUE(!match.captured(1).startsWith("/art/") || Art::IsPicture(response.body));
        }
    }
}

TEST_F(ServerProtocol, SteeringFailsDelaysAndLogsRequests) {
    // Empties the log, so that only the calls below are counted.
    server.Steer().TakeCalls();
    server.Steer().Fail("write:a/b");
    EXPECT_EQ(ann.Write("a", "b", {{"n", 1}}).status, 500);
    const std::vector<Call> calls = server.Steer().TakeCalls();
    // Ann's first call signs her in, so the log holds the sign-in and then the failed write.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].payload, "") << "the device id is a credential";
    EXPECT_EQ(calls[1].id, "write:a/b");
    EXPECT_EQ(calls[1].payload, R"({"n":1})");
    EXPECT_EQ(ann.Read("a", "b"), Json());

    const Request time{"POST", "/v2/rpc/time?unwrap", "Bearer " + ann.Token(), {}};
    server.Steer().Delay("time", 3s);
    // The delay is handed back with the response, so the test does not have to wait it out.
    EXPECT_EQ(server.Handle(time).delay, 3s);

    ann.Connect();
    server.SetDown(true);
    EXPECT_EQ(ann.closeCode, 1006);
    // Status 0 stands for no answer at all.
    EXPECT_EQ(server.Handle(time).status, 0);
    server.SetDown(false);
    server.Steer().Heal();
    EXPECT_EQ(server.Handle(time).body, R"({"time":"2026-01-10 08:30:00"})");

    EXPECT_TRUE(server.PutObject("services", "ab_test", R"({"ID":"LiveOps"})"));
    EXPECT_EQ(ann.Read("services", "ab_test", ""), Json({{"ID", "LiveOps"}}));
}

}  // namespace
}  // namespace nelka::local
