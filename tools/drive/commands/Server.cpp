// Steering the server, the local one or the proxy before one given with --server, and reading what it was asked.

#include "core/ServiceLocator.h"
#include "drive/Command.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"
#include "platform/os/HeadlessOs.h"
#include "server/connection/NakamaConnection.h"
#include "social/leaderboards/LeaderBoardManager.h"

namespace nelka::drive {
namespace {

struct CallLog {
    Json calls = Json::array();
};

/// The server stamps requests with its own clock, which scripts move; taken after each frame, they get frame time.
void CollectCalls(Driver& game) {
    for (const local::Call& call : game.Steer().TakeCalls()) {
        game.State<CallLog>().calls.push_back({{"t", qRound64(Time::RealTime() * 1000) / 1000.0},
                                               {"id", call.id},
                                               {"payload", ParseJson(call.payload).value_or(Json())}});
    }
}

void StartCollectingCalls(Driver& game) {
    game.stepped.Add(game, [&game] { CollectCalls(game); });
}
const bool collectsCalls = (DriverSetups().push_back(StartCollectingCalls), true);

/// Makes the account of a profile that has never connected, unseen by `calls`.
QString CreateAccount(Driver& game) {
    std::optional<HeadlessOs> os;
    if (!game.IsRunning()) os.emplace(game.settings.deviceId);
    CollectCalls(game);
    const local::Response answer =
        game.Server().Handle({"POST", "/v2/account/authenticate/device?create=true",
                              "Basic " + (local::Options().serverKey + ':').toUtf8().toBase64(),
                              ToJsonText(Json{{"id", Os::DeviceId()}}).toUtf8()});
    game.Server().Steer().TakeCalls();
    const std::optional<Session> session = Session::Read(answer.body);
    if (!session) throw Failure("the player has no account yet, and the server refuses a login");
    return session->userId;
}

QString PlayerId(Driver& game) {
    QString id;
    game.WithProfile([&] {
        id = NakamaConnection::UserID();
        if (id.isEmpty()) id = CreateAccount(game);
    });
    return id;
}

bool BelongsToPlayer(const QString& name) {
    return name.startsWith("save_progress/") || name.startsWith("unclaimed_rewards/") || name.endsWith("/phone_number");
}

void PutObject(Driver& game, Words& words) {
    const QString name = words.Word();
    if (name.count('/') != 1) throw Failure("an object is named COLLECTION/KEY");
    const QByteArray value = ToJsonText(words.JsonValue()).toUtf8();
    const QString owner = BelongsToPlayer(name) ? PlayerId(game) : QString();
    if (!game.Server().PutObject(name.section('/', 0, 0), name.section('/', 1), value, owner)) {
        throw Failure("a stored value is a JSON object");
    }
}

/// Until healed, the chat's messages and their updates stay on the server, as if still on their way.
void MuteChat(local::LocalServer& server) {
    server.Steer().Tamper([](const QString& id, QByteArray& reply) {
        if (id == "frame" && reply.contains("\"channel_message\"")) reply = "{}";
    });
}

/// As the end of a period does: `server reward weekly_leaderboard 1`.
void GiveRankReward(Driver& game, Words& words) {
    const QString board = words.Word();
    const int rank = int(words.Number());
    if (!game.Server().Reward(board, PlayerId(game), rank)) throw Failure("there is no board " + board);
}

}  // namespace

DRIVE_COMMAND(server) {
    enum { Up, Down, Fail, Delay, Heal, Put, Mute, Reward };
    switch (words.OneOf({"up", "down", "fail", "delay", "heal", "put", "mute", "reward"})) {
        case Up: return game.SetServerDown(false);
        case Down: return game.SetServerDown(true);
        case Fail: return game.Steer().Fail(words.Word());
        case Delay: {
            const QString id = words.Word();
            return game.Steer().Delay(id, std::chrono::milliseconds(qRound64(words.Number() * 1000)));
        }
        case Heal: return game.Steer().Heal();
        case Put: return PutObject(game, words);
        case Mute: words.OneOf({"chat"}); return MuteChat(game.Server());
        case Reward: return GiveRankReward(game, words);
    }
}

DRIVE_QUERY(calls) {
    CollectCalls(game);
    return std::exchange(game.State<CallLog>().calls, Json::array());
}

/// The player's all-time leaderboard points, whether the server has them or the device still holds them.
DRIVE_QUERY(points) {
    game.RequireRunning();
    const QString player = NakamaConnection::UserID();
    const std::int64_t counted = player.isEmpty() ? 0 : game.Server().ScoreOf("global_leaderboard", player);
    return counted + ServiceLocator::Find<LeaderBoardManager>().UnconfirmedScore();
}

/// What the player has said in their clans' chats, as the server keeps it: the bodies as JSON texts, oldest first.
DRIVE_QUERY(said) {
    Json bodies = Json::array();
    for (const std::string& body : game.Server().MessagesOf(PlayerId(game))) bodies.push_back(body);
    return bodies;
}

}  // namespace nelka::drive
