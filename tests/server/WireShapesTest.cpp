// Replies in the very shapes that a real server sends, and some that no server should.

#include "server/NakamaManager.h"
#include "server/Outcome.h"
#include "server/records/Messages.h"
#include "services/analytics/BIManager.h"
#include "support/FakeWeb.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

// Each test serves one raw body, sends the matching request through NakamaManager and checks what
// the body was read as, so URL and parsing are tested together.
class WireShapesTest : public ProfileTest {
protected:
    // The sign-in page is served before the manager is created, so it is there whenever the
    // manager asks. The token has three parts joined by dots, with the claims as unpadded
    // base64url in the middle. Their uid, ann, is the owner that the leaderboard URL below names.
    WireShapesTest() {
        const QByteArray claims = R"({"tid":"t","uid":"ann","usn":"HqFzQlbgmp~~","exp":1798301238,"iat":1798301178})";
        const QByteArray token =
            "e30." + claims.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        web.Serve("/v2/account/authenticate/device?create=true",
                  R"({"token":")" + token + R"(.x","refresh_token":"r"})");
        nakama.emplace(NakamaConfigData(), analytics, web, "device-ann-0001");
    }

    // An empty result means that the request failed. When T is itself optional, a filled outer
    // value around an empty inner one means success with nothing found.
    template <class T>
    std::optional<T> Answer(const QString& url, const QByteArray& body, const auto& request) {
        web.Serve(url, body);
        Outcome<T> outcome;
        request(Reply<T>(outcome));
        loop.Run(0.1);
        EXPECT_EQ(web.requested.last(), url);
        EXPECT_TRUE(outcome.Ended());
        return outcome.Succeeded() ? std::optional(outcome.Value()) : std::nullopt;
    }

    // The RPC answer is JSON text held as a string inside JSON, so the inner quotes must be
    // escaped: {} becomes {"payload":"{}"}.
    static QByteArray Payload(const char* text) { return ToJsonText(Json{{"payload", text}}).toUtf8(); }

    FakeWeb web;
    BIManager analytics{Market::Bazaar};
    // Declared last, so it is destroyed before the web and the analytics that it was given.
    std::optional<NakamaManager> nakama;
};

TEST_F(WireShapesTest, RankingsHaveWideNumbersAsTextAndLeaveOutZeros) {
    const auto read = [&](const QByteArray& body) {
        return Answer<LeaderboardRecordList>(
            "/v2/leaderboard/weekly_leaderboard?owner_ids=ann&limit=100", body,
            [&](auto reply) { nakama->GetLeaderboard(LeaderboardType::Weekly, reply); });
    };
    // The first score does not fit in 32 bits. The second record has no score field, and the
    // owner's has no rank; both read as 0. The two expiry times are one moment, as ISO text and as
    // Unix seconds.
    const LeaderboardRecordList list = read(R"({"records":[
        {"owner_id":"bob","score":"5000000000","rank":"1","metadata":"{}","expiry_time":"2026-12-28T00:00:00Z"},
        {"owner_id":"cat","num_score":1,"rank":"2","expiry_time":"1798416000"}],
        "owner_records":[{"owner_id":"ann","score":"120"}],"rank_count":"3"})")
                                           .value();
    EXPECT_EQ(list.records.at(0).score, 5'000'000'000);
    EXPECT_EQ(list.records.at(1).score, 0);
    EXPECT_EQ(list.records[0].expiryTime, list.records[1].expiryTime);
    EXPECT_EQ(list.ownerRecords.at(0).rank, 0);
    EXPECT_TRUE(read("{}").value().records.empty());
    for (const char* broken : {"", "<html>", "[]", R"({"records":7})", R"({"records":[{"expiry_time":"soon"}]})"}) {
        EXPECT_FALSE(read(broken)) << broken;
    }
}

TEST_F(WireShapesTest, TheTimeIsUniversalAndMustBeInItsFormat) {
    const auto read = [&](const char* payload) {
        return Answer<QDateTime>("/v2/rpc/time", Payload(payload), [&](auto reply) { nakama->GetTime(reply); });
    };
    // 08:30 UTC is 12:00 in Tehran, which is 3:30 ahead.
    EXPECT_EQ(read(R"({"time":"2024-03-20 08:30:00"})").value().time(), QTime(12, 0));
    EXPECT_TRUE(read(R"({"time":"2021-03-22 00:30:00"})")) << "an hour that Tehran's clocks skipped";
    for (const char* broken : {"", "{}", R"({"time":"2024-03-20"})", R"({"time":"2024-13-20 08:30:00"})", "late"}) {
        EXPECT_FALSE(read(broken)) << broken;
    }
}

TEST_F(WireShapesTest, AGroupsOpenFlagComesBareOrWrapped) {
    // A missing flag or an empty wrapper means closed, but a flag of the wrong type or an empty
    // list fails the whole request.
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"([{"open":true}])", true}, {R"([{"open":{"value":true}}])", true}, {R"([{"open":{}}])", false},
        {R"([{"id":"g"}])", false},   {R"([{"open":"yes"}])", std::nullopt},  {"[]", std::nullopt}};
    for (const auto& [payload, expected] : cases) {
        const auto group = Answer<Group>("/v2/rpc/get_group_with_id", Payload(payload),
                                         [&](auto reply) { nakama->GetGroup("g", reply); });
        EXPECT_EQ(group ? std::optional(group->Open.value) : std::nullopt, expected) << payload;
    }
}

TEST_F(WireShapesTest, NoSuchPlayerIsAFailureButNoAnswerAboutTheirClanIsNoClan) {
    EXPECT_FALSE(
        Answer<PlayerProfileData>("/v2/user?ids=x", "{}", [&](auto reply) { nakama->GetPlayerProfile("x", reply); }));
    // The slash in the ID is percent-encoded, so the ID stays one segment of the path.
    const auto clan = Answer<std::optional<GroupData>>("/v2/user/..%2Fx/group?limit=1", "broken",
                                                       [&](auto reply) { nakama->GetPlayerGroup("../x", reply); });
    EXPECT_FALSE(clan.value());
}

TEST_F(WireShapesTest, AMessageHasNanosecondsAndNestedContentAndMayLackItsSender) {
    // The nine digits of the fraction are cut to milliseconds, .932137146 to 932. The content is
    // JSON text that needs a second parse.
    const auto message = FromJsonText<ChannelMessage>(R"({"channel_id":"3.g..","message_id":"m","code":0,
        "content":"{\"type\": 8, \"content\": \"x\"}","create_time":"2026-12-26T16:06:25.932137146Z","persistent":true})");
    EXPECT_EQ(message.value().createTime, QDateTime({2026, 12, 26}, {16, 6, 25, 932}, Qt::UTC));
    EXPECT_EQ(FromJsonText<Message>(message->content).value().type, MessageTypes::heartRequest);
}

}  // namespace
}  // namespace nelka
