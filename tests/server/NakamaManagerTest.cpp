/*
 * Drives the server client against a test server in the same process and reads the server's log of
 * calls to see what was really sent. Tests queue requests, let Settle or loop.Run pass the time in
 * which answers arrive, then compare outcomes, events and calls. Faults are set up through
 * server.Steer() and SetDown. The order of calls in the log matters as much as the results, since
 * it shows when the client logs in, refreshes a token or answers from its cache.
 */
#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "engine/Time.h"
#include "server/Outcome.h"
#include "server/records/Messages.h"
#include "support/ServerTest.h"

namespace nelka {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

constexpr auto phoneKey = Collections::cash_reward_tournament::phone_number;
constexpr auto progressKey = Collections::Save_Progress::player_progress;
const QString progressWrite = "write:save_progress/player_progress";

/// The client alone, so that the server's log shows no other service's requests.
class NakamaManagerTest : public ServerTest {
protected:
    // The order matters: the save service is removed first, requests already on their way then
    // finish, and only after that is the log emptied. Each test thus starts with no calls of the
    // set-up in its log.
    NakamaManagerTest() {
        ServiceLocator::Unregister<PimloSave>();
        Settle();
        TakeCalls();
    }

    // Builds a client under a fixed device id. A second call destroys the first client and starts
    // anew on the same device, like a restart of the app, so references from an earlier call must
    // no longer be used.
    NakamaManager& AnotherDevice() {
        return other.emplace(NakamaConfigData(), Analytics(), transport, "another-device");
    }

    // A member of the derived class, so it is destroyed before the fixture's transport that it was
    // given.
    std::optional<NakamaManager> other;
};

TEST_F(NakamaManagerTest, RequestsWaitForTheAttemptAndANewAccountGetsOneEmptyProgressCopy) {
    NakamaManager& nakama = AnotherDevice();
    // Construction has already begun an attempt, as the second half of this test shows; this call
    // joins it, and the log holds a single login.
    nakama.StartInitialization();
    Outcome<Json> progress;
    nakama.GetStorageObjects<Json>(progressKey, progress, {.isPrivateData = true});
    Settle();
    // The read was asked for before there was a session, yet it comes last: it waited for the
    // login, the socket and the write of the empty copy.
    EXPECT_THAT(TakeCalls(), ElementsAre("login", "socket", progressWrite, "read:save_progress/player_progress"));
    EXPECT_EQ(progress.Value()["level_number"], 0);

    AnotherDevice();
    Settle();
    // The account exists by now, so no progress is written. The new client has no session to
    // refresh and logs in again.
    EXPECT_THAT(TakeCalls(), ElementsAre("login", "socket"));
}

TEST_F(NakamaManagerTest, ALateFirstConnectDoesNotWipeUploadedProgress) {
    // Only the socket fails. The login still succeeds, so the write below can reach the server.
    server.Steer().Fail("socket");
    NakamaManager& nakama = AnotherDevice();
    nakama.WritePrivateStorageObject(progressKey, R"({"level_number":9})");
    Settle();
    EXPECT_THAT(TakeEvents(), ElementsAre("Investigate:Nakama Connection:SocketConnect_Error:0"));
    EXPECT_THAT(TakeCalls(), Contains(progressWrite));

    server.Steer().Heal();
    nakama.StartInitialization();
    Settle();
    EXPECT_TRUE(nakama.IsConnected());
    // ElementsAre leaves no room for another progress write, which would replace level 9 with an
    // empty copy.
    EXPECT_THAT(TakeCalls(), ElementsAre("refresh", "socket"));
}

TEST_F(NakamaManagerTest, ALoginThatTimesOutFailsWaitingRequestsAndLaterOnesAtOnce) {
    server.Steer().Delay("login", 60s);
    NakamaManager& nakama = AnotherDevice();
    Outcome<QDateTime> waiting, later;
    nakama.GetTime(waiting);
    // Just short of the login's limit of 10 seconds; the Settle below goes past it.
    loop.Run(9.9);
    EXPECT_FALSE(waiting.Ended());
    Settle();
    EXPECT_TRUE(waiting.Failed());
    nakama.GetTime(later);
    // No time passes between the request and this check: after the failed login a request is
    // turned down on the spot, and the log below shows no second login.
    EXPECT_TRUE(later.Failed());
    EXPECT_THAT(TakeEvents(), ElementsAre("Investigate:Nakama Connection:Auth_TimedOut:10"));
    EXPECT_THAT(TakeCalls(), ElementsAre("login"));
}

TEST_F(NakamaManagerTest, TheFlagFollowsTheSocketAndNothingReconnectsByItself) {
    QStringList raised;
    EventBroker::OnNakamaConnect.Add(listener, [&] { raised << "up"; });
    EventBroker::OnNakamaDisconnect.Add(listener, [&] { raised << "down"; });
    server.SetDown(true);
    Settle();
    // An attempt while the server is down fails without a second "down", because the flag had
    // already fallen.
    Nakama().StartInitialization();
    Settle();
    server.SetDown(false);
    // The server is back, but over a minute passes without a reconnect; it takes an explicit
    // StartInitialization.
    loop.Run(70);
    EXPECT_FALSE(Nakama().IsConnected());

    TakeCalls();
    Nakama().StartInitialization();
    Settle();
    // Already connected, so this call adds neither an event nor a request to the lists below.
    Nakama().StartInitialization();
    EXPECT_THAT(raised, ElementsAre("down", "up"));
    EXPECT_THAT(TakeCalls(), ElementsAre("refresh", "socket"));
}

TEST_F(NakamaManagerTest, TokensAreRenewedOnceForAllRequestsAndWhenTheServerRefusesThem) {
    // After 55 seconds the token is close enough to its end for the client to renew it before
    // sending. Both requests wait for that one refresh.
    loop.Run(55);
    Outcome<QDateTime> first, second, refused;
    Nakama().GetTime(first);
    Nakama().GetTime(second);
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("refresh", "time", "time"));

    // Puts the server a day ahead, so that it sees the client's tokens as run out while the client
    // still thinks them good. The log traces the recovery: the request is refused, the refresh is
    // refused too, a login follows and the request is sent again.
    serverLeadSeconds = 86400;
    Nakama().GetTime(refused);
    Settle();
    EXPECT_THAT(TakeCalls(), ElementsAre("time", "refresh", "login", "time"));
    EXPECT_NEAR(DeviceClock::Now().secsTo(refused.Value()), 86400, 1);
}

TEST_F(NakamaManagerTest, EveryRequestEndsWithinItsLimit) {
    server.Steer().Delay("time", 60s);
    server.Steer().Delay("gift_public_codes", 60s);
    Outcome<QDateTime> time;
    Outcome<std::vector<Json>> gifts;
    Nakama().GetTime(time);
    Nakama().GetPublicGiftCode<Json>(gifts);
    // Past the 10 seconds allowed for the time, but not past the longer limit for gift codes,
    // which ends before 30.1 seconds.
    loop.Run(10.1);
    EXPECT_TRUE(time.Failed());
    EXPECT_FALSE(gifts.Ended());
    loop.Run(20);
    EXPECT_TRUE(gifts.Failed());
}

TEST_F(NakamaManagerTest, AFailureSaysWhetherTheServerRefusedTookTooLongOrCouldNotBeReached) {
    Outcome<GroupsData> founded, taken;
    Outcome<> notMember;
    Nakama().CreateGroup({.GroupName = "قبیله", .GroupIcon = "1"}, founded);
    NakamaManager& rival = AnotherDevice();
    rival.StartInitialization();
    // The clan must exist before the rival asks for the same name, and founded.Value() below
    // throws while there is no answer.
    Settle();
    rival.CreateGroup({.GroupName = "قبیله", .GroupIcon = "1"}, taken);
    rival.JoinChat(founded.Value().GroupID, notMember);
    Settle();
    EXPECT_EQ(taken.Why().kind, FailureKind::Refused);
    EXPECT_EQ(taken.Why().code, 6);
    EXPECT_EQ(taken.Why().message, "Group name is in use.");
    EXPECT_TRUE(Log::RecentLines().join('\n').contains("create_clan failed: refused (HTTP 409, code 6)"));
    EXPECT_EQ(notMember.Why().kind, FailureKind::Refused) << notMember.Why().Describe().toStdString();
    // Joining a chat goes over the socket, so a refusal carries a code of its own but no HTTP
    // status.
    EXPECT_EQ(notMember.Why().status, 0);
    EXPECT_NE(notMember.Why().code, 0);

    Outcome<QDateTime> late, away;
    server.Steer().Delay("time", 60s);
    Nakama().GetTime(late);
    loop.Run(10.1);
    EXPECT_EQ(late.Why().kind, FailureKind::TimedOut);
    // With the server down the request fails as Offline; the slow answer set up above has no part
    // in it.
    server.SetDown(true);
    Nakama().GetTime(away);
    Settle();
    EXPECT_EQ(away.Why().kind, FailureKind::Offline) << away.Why().Describe().toStdString();
}

TEST_F(NakamaManagerTest, ACallbackEndsWithItsOwnerAndWithTheClient) {
    const auto unexpected = [](auto...) { ADD_FAILURE(); };
    NakamaManager& nakama = AnotherDevice();
    {
        // The owner dies at the end of the block while both requests are under way. They still
        // reach the server, but none of their callbacks may run, the one for a missing object
        // included.
        Owner screen;
        nakama.UpdateLeaderboardScore(5, {screen, unexpected, unexpected});
        nakama.GetStorageObjects<Json>(phoneKey, {screen}, {.isPrivateData = true, .onMissing = unexpected});
    }
    Settle();
    EXPECT_THAT(TakeCalls(), Contains("update_leaderboard_score"));

    nakama.GetTime({listener, unexpected, unexpected});
    // Now the owner lives on and the client goes, with a request still open. It must drop the
    // callbacks and not report a failure.
    other.reset();
    Settle();
}

TEST_F(NakamaManagerTest, ReadsShareARequestAndTheCacheIgnoresWrites) {
    const StorageRead cached{.isPrivateData = true};
    Nakama().WritePrivateStorageObject(phoneKey, R"({"n":1})");
    Outcome<Json> first, second, afterWrite, uncached, afterUncached;
    Nakama().GetStorageObjects<Json>(phoneKey, first, cached);
    // Asked before the first read is answered, so it joins that request and the log counts one
    // read.
    Nakama().GetStorageObjects<Json>(phoneKey, second, cached);
    Settle();
    EXPECT_EQ(TakeCalls().count("read:cash_reward_tournament/phone_number"), 1);
    EXPECT_EQ(first.Value(), second.Value());

    Nakama().WritePrivateStorageObject(phoneKey, R"({"n":2})");
    Settle();
    Nakama().GetStorageObjects<Json>(phoneKey, afterWrite, cached);
    // Checked without a Settle: the cache answers at once, and still with 1 although the server
    // holds 2.
    EXPECT_EQ(afterWrite.Value()["n"], 1);
    // Bypasses the cache for its own answer but stores what it read, which is why the cached read
    // after it gives 2.
    Nakama().GetStorageObjects<Json>(phoneKey, uncached, {.isPrivateData = true, .catchData = false});
    Settle();
    Nakama().GetStorageObjects<Json>(phoneKey, afterUncached, cached);
    EXPECT_EQ(afterUncached.Value()["n"], 2);
}

TEST_F(NakamaManagerTest, AFailedReadIsNotRememberedAndAMissingObjectIsToldApart) {
    // Answers are appended, so a request answered twice would show as "valuefailure" and match
    // none of the expectations. Settle must stay before the return, since the callbacks write to a
    // local.
    const auto read = [&] {
        QString outcome;
        Nakama().GetStorageObjects<std::map<QString, int>>(
            phoneKey, {listener, [&](const auto&) { outcome += "value"; }, [&] { outcome += "failure"; }},
            {.isPrivateData = true, .onMissing = [&] { outcome += "missing"; }});
        Settle();
        return outcome;
    };
    EXPECT_EQ(read(), "missing");
    server.Steer().Fail("read:cash_reward_tournament/phone_number");
    EXPECT_EQ(read(), "failure");
    server.Steer().Heal();
    // Text where a number is expected: the object exists but cannot be converted, which counts as
    // a failure and not as missing.
    server.PutObject("cash_reward_tournament", "phone_number", R"({"n":"0912-secret"})", Nakama().UserID());
    EXPECT_EQ(read(), "failure");
    // A number, but above 2147483647, the largest that an int holds; it must fail and not wrap
    // round.
    server.PutObject("cash_reward_tournament", "phone_number", R"({"n":9120001122})", Nakama().UserID());
    EXPECT_EQ(read(), "failure");
    server.PutObject("cash_reward_tournament", "phone_number", R"({"n":912000})", Nakama().UserID());
    EXPECT_EQ(read(), "value");

    const QString log = Log::RecentLines().join('\n');
    // "912000" is also the start of 9120001122, so this one search covers the value that was read
    // and the one that was refused.
    for (const QString& secret :
         {QString("secret"), QString("912000"), QString("quietlamps"), Nakama().GetSession()->token}) {
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
    }
}

TEST_F(NakamaManagerTest, HistoryComesInPagesAndSkipsWhatWasShown) {
    Outcome<GroupsData> clan;
    Outcome<> tooEarly;
    Nakama().CreateGroup({.GroupName = "قبیله", .GroupIcon = "1"}, clan);
    // No chat has been joined yet, so there is nothing to list and the request fails.
    Nakama().ListMessages(false, tooEarly);
    Settle();
    EXPECT_TRUE(tooEarly.Failed());
    Nakama().JoinChat(clan.Value().GroupID);
    Settle();
    for (int number = 1; number <= 23; ++number) Nakama().SendEmojiToChat(number);
    Settle();

    Nakama().ResetChatPagination();
    std::vector<int> live, history;
    // Added only after the first 23 messages have settled, so that these can reach the lists
    // through history alone.
    EventBroker::OnMessageRecieve.Add(listener, [&](const ChannelMessage& message, bool realTime) {
        (realTime ? live : history).push_back(FromJsonText<Message>(message.content)->content.toInt());
    });
    Nakama().SendEmojiToChat(24);
    Settle();
    Nakama().ListMessages(false);
    Settle();
    EXPECT_THAT(live, ElementsAre(24));
    // The newest 20 of 24 messages are 5 to 24. Number 24 was already shown live and is skipped,
    // which leaves 19, told from oldest to newest.
    ASSERT_EQ(history.size(), 19u);
    EXPECT_EQ(history.front(), 5);
    EXPECT_EQ(history.back(), 23);
    EXPECT_TRUE(Nakama().CanLoadMoreMessages());

    history.clear();
    Nakama().ListMessages(true);
    Settle();
    // The older page comes newest first, the other way round from the first page, so that each
    // message can be put above the last.
    EXPECT_THAT(history, ElementsAre(4, 3, 2, 1));
    EXPECT_FALSE(Nakama().HasMoreMessages());
}

}  // namespace
}  // namespace nelka
