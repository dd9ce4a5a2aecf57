// The same cases over both transports: in process, and over loopback to nelka-server; and, when NELKA_NAKAMA names
// one, to a Nakama with our module, through a relay that stands in for stopping it.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QThread>

#include "app/EmbeddedTransport.h"
#include "core/EventBroker.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"
#include "server/NakamaManager.h"
#include "server/Outcome.h"
#include "server/Relay.h"
#include "server/records/Messages.h"
#include "services/analytics/BIManager.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

using testing::ElementsAre;

constexpr auto progressKey = Collections::Save_Progress::player_progress;
// Makes a read go to the server, so that a test sees what is stored there and not an earlier
// answer.
const StorageRead fresh{.isPrivateData = true, .catchData = false};

// Runs each test against up to three servers and hides their differences. A test calls StartServer
// first, then Connect for each player, and waits through RunUntil or Await, which also move the
// game's time on. StopServer and ResumeServer keep accounts and address, so that clients can come
// back to the same server.
class ProtocolTest : public ProfileTest, public testing::WithParamInterface<const char*> {
protected:
    ~ProtocolTest() override {
        // The clients go while their server still runs, so that they do not meet its end as a lost
        // connection.
        players.clear();
        process.kill();
        process.waitForFinished();
    }

    // GetParam() is a plain C string; the QString makes this compare the text and not the
    // pointers.
    bool IsOverNetwork() const { return GetParam() != QString("embedded"); }
    bool IsNakama() const { return GetParam() == QString("nakama"); }

    /// A Nakama has the lives of tokens that it was started with: see WhyNotTokensOf.
    void StartServer(int tokenSeconds = 60, int refreshSeconds = 3600) {
        if (IsNakama()) return StartNakama();
        if (!IsOverNetwork()) {
            // This server takes its time from DeviceClock, and tokens get the same lives as those
            // passed to the separate process below.
            embedded.emplace(local::Options{.clock = DeviceClock::UtcNow,
                                            .tokenLife = std::chrono::seconds(tokenSeconds),
                                            .refreshTokenLife = std::chrono::seconds(refreshSeconds)});
            transport = std::make_unique<EmbeddedTransport>(*embedded);
            return;
        }
        // Kept in a member, so that a relaunch gets the same data directory and finds the accounts
        // of the run before.
        arguments << "--data" << serverData.path() << "--token-seconds" << QString::number(tokenSeconds)
                  << "--refresh-seconds" << QString::number(refreshSeconds);
        LaunchProcess();
        transport = std::make_unique<NetworkTransport>(address);
    }

    void SetUp() override {
        if (IsNakama() && environment.value("NELKA_NAKAMA").isEmpty()) GTEST_SKIP() << "NELKA_NAKAMA names no Nakama";
    }

    /// Why a Nakama's tokens cannot have these lives, which it was given at its start; empty when they have.
    std::string WhyNotTokensOf(int tokenSeconds, int refreshSeconds) const {
        // The other two servers are started with the lives that a test asks for, so only a Nakama
        // can give a reason here. An unset variable reads as 0 and does not match.
        if (!IsNakama() || (environment.value("NELKA_NAKAMA_TOKEN_SECONDS").toInt() == tokenSeconds &&
                            environment.value("NELKA_NAKAMA_REFRESH_SECONDS").toInt() == refreshSeconds)) {
            return {};
        }
        return QString(
                   "needs a Nakama whose tokens last %1 s and refresh tokens %2 s, as NELKA_NAKAMA_TOKEN_SECONDS "
                   "and NELKA_NAKAMA_REFRESH_SECONDS say")
            .arg(tokenSeconds)
            .arg(refreshSeconds)
            .toStdString();
    }

    void StartNakama() {
        // Connect reads this key, so StartServer has to come before the first player.
        serverKey = environment.value("NELKA_NAKAMA_KEY", "defaultkey");
        relay.emplace(QUrl(environment.value("NELKA_NAKAMA")));
        transport = std::make_unique<NetworkTransport>(relay->Resume());
    }

    // Starts the server and learns its address from the last word of the first line it prints. At
    // the first launch the address is empty and port 0 is passed; if the line then names port
    // 40123, the next launch asks for 40123 again. The transport is built only once and depends on
    // that.
    void LaunchProcess() {
        process.start(QCoreApplication::applicationDirPath() + "/../nelka-server",
                      arguments + QStringList{"--port", QString::number(address.port(0))});
        ASSERT_TRUE(process.waitForReadyRead());
        address = QUrl(QString(process.readLine()).section(' ', -1).trimmed());
    }

    void StopServer() {
        if (embedded) return embedded->SetDown(true);
        if (relay) return relay->Stop();
        process.kill();
        // Waits for the process to be gone, since the next launch needs its port and its data.
        process.waitForFinished();
    }

    void ResumeServer() {
        if (embedded) return embedded->SetDown(false);
        // Resume() returns an address that is not needed here. The cast gives both branches the
        // type void, as the conditional operator requires.
        relay ? void(relay->Resume()) : LaunchProcess();
    }

    /// Runs frames, on the wall clock when the server is another process.
    bool RunUntil(const std::function<bool()>& done) {
        QElapsedTimer frame;
        // The limit of 20 seconds is counted in Time::RealTime(), which the frames below move on.
        // A timeout is no failure here: the caller gets false and must check it.
        for (const double deadline = Time::RealTime() + 20; !done() && Time::RealTime() < deadline;) {
            frame.start();
            if (IsOverNetwork()) QThread::msleep(2);
            QCoreApplication::processEvents();
            // Over the network a frame lasts as long as the sleep and the events really took, so
            // that the game's time keeps pace with the other process. In process a fixed frame is
            // enough, and long waits pass quickly.
            loop.Step(IsOverNetwork() ? frame.nsecsElapsed() / 1e9 : Loop::frameSeconds);
        }
        return done();
    }

    // The end is fixed when the lambda is made, not at each check. Pauses must stay below the 20
    // seconds after which RunUntil gives up, as its result is not looked at.
    void Pass(double seconds) {
        RunUntil([end = Time::RealTime() + seconds] { return Time::RealTime() >= end; });
    }

    /// Makes a request and waits for it; `request` takes the reply.
    template <class... Result>
    std::unique_ptr<Outcome<Result...>> Await(const auto& request) {
        // On the heap, because the reply holds the outcome's address, which must not change when
        // the outcome is handed to the caller.
        auto outcome = std::make_unique<Outcome<Result...>>();
        request(Reply<Result...>(*outcome));
        // On a timeout the test is marked as failed but goes on, with an outcome that has neither
        // ended nor succeeded.
        EXPECT_TRUE(RunUntil([&] { return outcome->Ended(); }));
        return outcome;
    }
    bool Succeeds(const auto& request) { return Await<>(request)->Succeeded(); }
    template <class T>
    T Get(const auto& request) {
        // Returns a copy, as the outcome dies with this statement. If the request failed, Value()
        // throws and ends the test.
        return Await<T>(request)->Value();
    }

    /// A device of this run, so that a long-lived server's older accounts never get in the way.
    NakamaManager& Connect(const QString& name, NakamaConfigData config = {}) {
        // Only the default key is swapped for the server's own; a test that passes a wrong key
        // keeps it.
        if (config._localKey == NakamaConfigData()._localKey) config._localKey = serverKey;
        // The same name gives the same device id within a run, so connecting "ann" twice leads to
        // one account.
        NakamaManager& player = players.emplace_back(config, analytics, *transport, "device-of-" + name + run);
        // Waits for the attempt to end, not to succeed: with a wrong key the player is returned
        // without a session.
        Await<>([&](auto reply) { player.CheckInitialization(reply); });
        return player;
    }

    QString FoundClan(NakamaManager& leader, bool isPublic) {
        // Clan names must be unique on a server, so the run's number is part of the name.
        const GroupCreationData clan{.GroupName = "روباه " + run, .GroupIcon = "3", .IsPublic = isPublic};
        return Get<GroupsData>([&](auto reply) { leader.CreateGroup(clan, reply); }).GroupID;
    }

    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Eight digits, drawn anew for each test, as each has its own fixture.
    const QString run = QString::number(QRandomGenerator::global()->bounded(10'000'000, 99'999'999));
    QString serverKey = NakamaConfigData()._localKey;
    std::optional<Relay> relay;
    QTemporaryDir serverData;
    QStringList arguments;
    QProcess process;
    // Empty until LaunchProcess has read it; the port in it is then reused.
    QUrl address;
    std::optional<local::LocalServer> embedded;
    std::unique_ptr<Transport> transport;
    BIManager analytics{Market::Bazaar};
    // A deque, since adding a player or removing the last one leaves references to the others
    // valid. Declared after the transport and the analytics, which the clients use, so that it is
    // destroyed before them.
    std::deque<NakamaManager> players;
    Owner owner;
};

// The lambda puts the transport's name into the test's name, where a bare index would stand
// otherwise.
INSTANTIATE_TEST_SUITE_P(, ProtocolTest, testing::Values("embedded", "network", "nakama"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(ProtocolTest, PlainRequestsReachTheServersFilesAndNoLocalOnes) {
    StartServer();
    // Status 0 stands for no HTTP answer at all: a file address must not be opened, even where the
    // file exists.
    const std::pair<QString, int> cases[] = {{"/", 200}, {"/no/such/page", 404}, {"file:///etc/passwd", 0}};
    for (const auto& [url, expected] : cases) {
        // Empty means not yet answered, which a plain number could not tell from the expected
        // status 0. The callback writes to this local, so the wait below has to come before the
        // end of the loop's body.
        std::optional<int> status;
        transport->Send(owner, {url}, [&](const HttpResponse& response) { status = response.status; });
        EXPECT_FALSE(status) << "answered within the frame";
        RunUntil([&] { return status.has_value(); });
        EXPECT_EQ(status, expected) << url.toStdString();
    }
}

TEST_P(ProtocolTest, LoginNeedsTheServerKeyAndKeepsTheDevicesAccount) {
    StartServer();
    // Tried before the right key: had the refused login made an account, first.created below would
    // be false.
    EXPECT_FALSE(Connect("ann", {._localKey = "wrong"}).GetSession());
    const Session first = Connect("ann").GetSession().value();
    const Session second = Connect("ann").GetSession().value();
    EXPECT_TRUE(first.created);
    EXPECT_FALSE(second.created);
    EXPECT_EQ(first.userId, second.userId);
}

TEST_P(ProtocolTest, ProgressIsPrivate) {
    StartServer();
    NakamaManager& ann = Connect("ann");
    NakamaManager& bob = Connect("bob");
    Pass(0.2);
    // Quotes, a backslash and Persian letters must survive being packed as JSON text inside
    // another JSON message.
    const Json progress{{"level_number", 7}, {"note", "\"سلام\" \\"}};
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.WritePrivateStorageObject(progressKey, ToJsonText(progress), reply); }));
    EXPECT_EQ(Get<Json>([&](auto reply) { ann.GetStorageObjects(progressKey, reply, fresh); }), progress);
    // Bob finds the empty copy that a new account gets, with level 0, under the same key where ann
    // has 7.
    EXPECT_EQ(Get<Json>([&](auto reply) { bob.GetStorageObjects(progressKey, reply, fresh); })["level_number"], 0);

    const Json annsObject{
        {"collection", "save_progress"}, {"key", "player_progress"}, {"user_id", ann.GetSession()->userId}};
    const QByteArray body = ToJsonText(Json{{"object_ids", {annsObject}}}).toUtf8();
    std::optional<QByteArray> answer;
    // Goes past the client and asks for ann's object by her user id, with bob's own valid token.
    // The server answers with an empty result and not with an error.
    transport->Send(owner, {"/v2/storage", "POST", "Bearer " + bob.GetSession()->token.toUtf8(), body},
                    [&](const HttpResponse& response) { answer = response.body; });
    RunUntil([&] { return answer.has_value(); });
    EXPECT_EQ(answer, "{}");
}

TEST_P(ProtocolTest, NoKeyTokenOrPrivateObjectReachesALog) {
    if (const std::string why = WhyNotTokensOf(2, 3); !why.empty()) GTEST_SKIP() << why;
    StartServer(2, 3);
    const QString phoneNumber = "09121234567";
    // A refused login may write to the log as well, so it is made to happen before the search.
    Connect("eve", {._localKey = "a-wrong-key"});
    NakamaManager& ann = Connect("ann");
    const Session first = ann.GetSession().value();
    const auto phoneKey = Collections::cash_reward_tournament::phone_number;
    const Json phone{{"phoneNumber", phoneNumber}};
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.WritePrivateStorageObject(phoneKey, ToJsonText(phone), reply); }));
    // Longer than the token's 2 seconds but shorter than the refresh token's 3, so the next read
    // needs a renewal.
    Pass(2.1);
    EXPECT_EQ(Get<Json>([&](auto reply) { ann.GetStorageObjects(phoneKey, reply, fresh); }), phone);
    StopServer();
    // A request that fails for want of a server adds its failure to the log.
    EXPECT_FALSE(Await<Json>([&](auto reply) { ann.GetStorageObjects(phoneKey, reply, fresh); })->Succeeded());

    QString logs = Log::RecentLines().join('\n');
    // The separate server's own output is searched too. For a Nakama no process was started, so
    // this adds nothing.
    if (IsOverNetwork()) logs += process.readAllStandardError() + process.readAllStandardOutput();
    const Session renewed = ann.GetSession().value();
    // Without a real renewal the list below would hold the same tokens twice and prove less.
    ASSERT_NE(renewed.token, first.token);
    // The last entry is the key as a login sends it: HTTP Basic joins name and password with a
    // colon and encodes them in Base64, and here the password is empty.
    const QString secrets[] = {serverKey,     "a-wrong-key",        first.token, first.refreshToken,
                               renewed.token, renewed.refreshToken, phoneNumber, (serverKey.toUtf8() + ':').toBase64()};
    for (const QString& secret : secrets) EXPECT_FALSE(logs.contains(secret)) << secret.toStdString();
}

TEST_P(ProtocolTest, AccountsAndRankings) {
    StartServer();
    NakamaManager& ann = Connect("ann");
    const ServerAccountData profile{.displayName = "آنا", .metadata = {{"level_number", 12}}};
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.UpdatePlayerProfile(profile, reply); }));
    const auto account = Get<ServerAccountData>([&](auto reply) { ann.GetPlayerProfile(reply); });
    EXPECT_EQ(account.displayName, "آنا");
    EXPECT_EQ(account.metadata.at("level_number"), 12);
    // The profile that is looked up by user id gives the user name, not the display name set
    // above.
    EXPECT_EQ(Get<PlayerProfileData>([&](auto reply) { ann.GetPlayerProfile(ann.UserID(), reply); }).profileName,
              account.userName);

    ASSERT_TRUE(Succeeds([&](auto reply) { ann.UpdateLeaderboardScore(120, reply); }));
    const auto board =
        Get<LeaderboardRecordList>([&](auto reply) { ann.GetLeaderboard(LeaderboardType::Monthly, reply); });
    ASSERT_EQ(board.ownerRecords.size(), 1u);
    EXPECT_EQ(board.ownerRecords[0].score, 120);
    EXPECT_TRUE(board.ownerRecords[0].expiryTime.isValid());

    // Copied before the deletion, to compare with afterwards.
    const QString deleted = ann.UserID();
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.DeleteAccount(reply); }));
    // Nakama lets a deleted player's token call functions until it runs out; the stand-in refuses it at once.
    const bool answered = Await<QDateTime>([&](auto reply) { ann.GetTime(reply); })->Succeeded();
    EXPECT_TRUE(IsNakama() || !answered);
    // A refused token normally leads to a new login, which would create a fresh account for this
    // device and change the id.
    EXPECT_EQ(ann.UserID(), deleted) << "no second account appears";
}

TEST_P(ProtocolTest, AnApplicantJoinsAClosedClanRisesAndIsKicked) {
    StartServer();
    NakamaManager& ann = Connect("ann");
    NakamaManager& bob = Connect("bob");
    const QString clan = FoundClan(ann, false);
    const QString bobId = bob.GetSession()->userId;
    const auto bobsClans = [&] {
        return Get<std::vector<Group>>([&](auto reply) { bob.GetUserGroups(reply); }).size();
    };
    std::set<int> codes;
    // The broker is shared by all clients in this process, so codes meant for either player end up
    // in the set.
    EventBroker::OnNotificationCodeReceived.Add(owner, [&](int code) { codes.insert(code); });

    EXPECT_EQ(Get<std::vector<Group>>([&](auto reply) { bob.SearchGroup("روباه " + run.left(4), reply); }).at(0).Id,
              clan);
    // The text would add a parameter of its own if it went into the address unescaped; escaped, it
    // is a name that no clan has.
    EXPECT_TRUE(Get<std::vector<Group>>([&](auto reply) { bob.SearchGroup("&name=", reply); }).empty());
    ASSERT_TRUE(Succeeds([&](auto reply) { bob.JoinGroup(clan, reply); }));
    // In a closed clan a successful JoinGroup only files a request, so bob has no clan until ann
    // accepts him.
    EXPECT_EQ(bobsClans(), 0u);
    // The lookup by player already finds the clan while bob is still an applicant.
    EXPECT_EQ(Get<std::optional<GroupData>>([&](auto reply) { ann.GetPlayerGroup(bobId, reply); }).value().IconId, "3");

    ASSERT_TRUE(Succeeds([&](auto reply) { ann.AcceptJoinRequest(clan, bobId, reply); }));
    // The notification comes by itself and not as the answer to a request, so it has to be waited
    // for. Either code will do.
    EXPECT_TRUE(RunUntil([&] { return codes.contains(-4) || codes.contains(2); }));
    EXPECT_EQ(bobsClans(), 1u);
    // Bob is a plain member at this point and may not remove the clan; the calls below need it to
    // exist.
    EXPECT_FALSE(Succeeds([&](auto reply) { bob.RemoveGroup(clan, reply); }));
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.PromoteMember(clan, {bobId}, reply); }));
    // The leader is listed first, so bob is at index 1.
    EXPECT_EQ(Get<std::vector<GroupUser>>([&](auto reply) { ann.ListGroupUsers(clan, reply); }).at(1).state,
              GroupState::CoLeader);
    ASSERT_TRUE(Succeeds([&](auto reply) { ann.KickMember(clan, {bobId}, reply); }));
    EXPECT_EQ(Get<Group>([&](auto reply) { ann.GetGroup(clan, reply); }).EdgeCount, 1);
}

TEST_P(ProtocolTest, TwoPlayersChatAndSeeEachOtherAcrossAServerRestart) {
    StartServer();
    NakamaManager& ann = Connect("ann");
    NakamaManager& bob = Connect("bob");
    const QString clan = FoundClan(ann, true);
    ASSERT_TRUE(Succeeds([&](auto reply) { bob.JoinGroup(clan, reply); }));
    int online = 0;
    QStringList heard;
    // Both clients raise this event in the same process, so one chat message is heard twice, once
    // through its sender. The waits below therefore look for two entries.
    EventBroker::OnMessageRecieve.Add(owner, [&](const ChannelMessage& message, bool) {
        heard << FromJsonText<Message>(message.content).value().content;
    });

    ASSERT_TRUE(Succeeds([&](auto reply) { ann.JoinChat(clan, reply); }));
    ann.OnlineUser(clan, {owner, [&](int count) { online = count; }});
    // Waits for ann to be counted alone before bob joins, so that the step from 1 to 2 is seen.
    EXPECT_TRUE(RunUntil([&] { return online == 1; }));
    ASSERT_TRUE(Succeeds([&](auto reply) { bob.JoinChat(clan, reply); }));
    EXPECT_TRUE(RunUntil([&] { return online == 2; }));

    // Each of the 2100 letters takes two bytes in UTF-8, 4200 in all. The client has to hold the
    // message back; the short one after it shows that the socket is still up.
    bob.SendMessageToChat(QString(2100, u'س'));  // over the frame limit, which would cost him the socket
    bob.SendMessageToChat("سلام");
    RunUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("سلام", "سلام"));

    StopServer();
    // Both must have noticed the loss, or StartInitialization would find them connected and do
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return !ann.IsConnected() && !bob.IsConnected(); }));
    ResumeServer();
    // Cleared, so that the 2 from before the restart cannot satisfy the wait below.
    online = 0;
    ann.StartInitialization();
    bob.StartInitialization();
    // Neither JoinChat nor OnlineUser is called again: the clients return to the chat by
    // themselves, and ann's earlier callback still gets the count.
    ASSERT_TRUE(RunUntil([&] { return online == 2 && bob.IsConnected(); }));
    ann.SendEmojiToChat(12);
    RunUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, ElementsAre("12", "12"));

    // Destroys bob, the last player added, so his reference is dead from here on. Ann's stays
    // valid and sees him leave.
    players.pop_back();
    EXPECT_TRUE(RunUntil([&] { return online == 1; }));
}

TEST_P(ProtocolTest, ARunOutlastsItsTokensAndItsRefreshToken) {
    if (const std::string why = WhyNotTokensOf(2, 3); !why.empty()) GTEST_SKIP() << why;
    StartServer(2, 3);
    NakamaManager& ann = Connect("ann");
    const QString userId = ann.UserID();
    std::set<QString> tokens;
    // With tokens of 2 seconds, a pause of 1.7 brings one so near its end that it is renewed ahead
    // of time. The pause of 3.1 outlasts the refresh token as well, so only a new login helps.
    for (const double pause : {0.0, 1.7, 1.7, 3.1}) {
        Pass(pause);
        EXPECT_TRUE(Await<QDateTime>([&](auto reply) { ann.GetTime(reply); })->Succeeded());
        tokens.insert(ann.GetSession()->token);
    }
    // One token for each pass: the first from the login, then a new one after each of the three
    // pauses.
    EXPECT_EQ(tokens.size(), 4u);
    EXPECT_EQ(ann.GetSession()->userId, userId);
    EXPECT_TRUE(ann.IsConnected());

    // Down for longer than the refresh token lasts: the reconnect must log in anew, into the same account.
    StopServer();
    // The client must see the loss first; the pause that follows then lies wholly within the time
    // it is cut off.
    ASSERT_TRUE(RunUntil([&] { return !ann.IsConnected(); }));
    Pass(3.1);
    ResumeServer();
    ann.StartInitialization();
    ASSERT_TRUE(RunUntil([&] { return ann.IsConnected(); }));
    // The device id leads the new login back to the same account.
    EXPECT_EQ(ann.UserID(), userId);
    EXPECT_TRUE(Await<QDateTime>([&](auto reply) { ann.GetTime(reply); })->Succeeded());
}

}  // namespace
}  // namespace nelka
