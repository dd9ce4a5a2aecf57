// Other players on the local server, who speak its protocol directly and so can say what no game would.

#include "competition/referral/ReferralManager.h"
#include "drive/Command.h"
#include "local_server/LocalServer.h"
#include "server/connection/NakamaConnection.h"
#include "server/protocol/Path.h"

namespace nelka::drive {
namespace {

// One login to the server and the requests made with its token. Each `mate` command builds a new
// one, and the same name leads back to the same account.
class Mate {
public:
    /// The first login under a name makes the account, with that name.
    Mate(local::LocalServer& server, const QString& name) : server(server) {
        // The device id is the name's UTF-8 in hex, so a name in any script gives a plain id: "Al"
        // becomes "clan-mate-416c".
        const local::Response answer =
            server.Handle({"POST", "/v2/account/authenticate/device?create=true",
                           "Basic " + (local::Options().serverKey + ':').toUtf8().toBase64(),
                           ToJsonText(Json{{"id", "clan-mate-" + QString(name.toUtf8().toHex())}}).toUtf8()});
        const std::optional<Session> login = Session::Read(answer.body);
        if (!login) throw Failure("the server refuses the mate's login");
        session = *login;
        // Only a new account gets the name, so a display name set later by `account` survives the
        // next login.
        if (session.created) Rpc("update_player_account", {{"displayName", name}});
    }

    void Rpc(const QString& id, const Json& payload) {
        // Nakama takes an RPC's payload as a JSON string that itself holds JSON, hence the double
        // encoding: {"a":1} is sent as "{\"a\":1}".
        Request("POST", Path("/v2/rpc/%1", id), ToJsonText(ToJsonText(payload)).toUtf8());
    }

    Json IdOfClan(const QString& name) {
        return Field(Request("GET", Path("/v2/group?name=%1", name)), "/groups/0/id");
    }
    // The first clan in the list counts. A mate without one ends in a Failure from Field.
    QString OwnClan() {
        return ReadJson<QString>(
            Field(Request("GET", Path("/v2/user/%1/group", session.userId)), "/user_groups/0/group/id"));
    }

    Json Request(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        const local::Response answer = server.Handle({method, path.toUtf8(), "Bearer " + session.token.toUtf8(), body});
        if (answer.status != 200) throw Failure("the server refuses the mate: " + answer.body);
        return ParseJsonOrThrow(answer.body);
    }

    void Send(const Json& body) {
        // Asked before the socket opens, so a mate without a clan fails with nothing left to
        // close.
        const QString clan = OwnClan();
        bool isRefused = false;
        // Any frame with an error marks the whole exchange as refused, and later good frames do
        // not undo that. The callback writes to a local variable, so the socket is closed before
        // this method returns.
        const auto hear = [&](const QByteArray& frame) { isRefused |= ParseJsonOrThrow(frame).contains("error"); };
        const local::SocketId socket =
            server.OpenSocket(session.token.toUtf8(), {hear, [](int, const QString&) {}}).value();
        const auto send = [&](const Json& frame) { server.Send(socket, ToJsonText(frame).toUtf8()); };
        // Nakama accepts a message only from someone who has joined the channel, so the join goes
        // first. The channel id below repeats the type and the clan: for clan abc it is "3.abc..".
        send({{"cid", "1"}, {"channel_join", {{"target", clan}, {"type", 3}}}});
        send({{"cid", "2"},
              {"channel_message_send", {{"channel_id", "3." + clan + ".."}, {"content", ToJsonText(body)}}}});
        server.CloseSocket(socket);
        if (isRefused) throw Failure("the server refuses the mate's message");
    }

private:
    /// An answer of another shape, such as a damaged one, is a refusal rather than a fault of the driver.
    static Json Field(const Json& answer, const char* pointer) {
        try {
            return answer.at(Json::json_pointer(pointer));
        } catch (const Json::exception&) {
            throw Failure(QString("the server's answer to the mate has no ") + pointer);
        }
    }

    local::LocalServer& server;
    Session session;
};

}  // namespace

DRIVE_COMMAND(mate) {
    // The order must match the words in the switch, as OneOf returns a position.
    enum { Account, Found, Join, Send, Ask, Give, Score, Refer };
    game.RequireRunning();
    Mate mate(game.Server(), words.Word());
    // The game's own player, who receives the heart in `give`.
    const QString player = NakamaConnection::UserID();
    switch (words.OneOf({"account", "found", "join", "send", "ask", "give", "score", "refer"})) {
        case Account: mate.Rpc("update_player_account", words.JsonValue()); break;
        case Found: mate.Rpc("create_clan", words.JsonValue()); break;
        case Join: mate.Rpc("join_clan", {{"group_id", mate.IdOfClan(words.Word())}}); break;
        case Send: mate.Send(words.JsonValue()); break;
        case Ask: mate.Rpc("send_heart_request", {{"group_id", mate.OwnClan()}}); break;
        case Score: mate.Rpc("update_leaderboard_score", {{"score", words.JsonValue()}}); break;
        case Give: mate.Rpc("donate_heart", {{"group_id", mate.OwnClan()}, {"target_user_id", player}}); break;
        case Refer: mate.Rpc("use_referral_code", {{"code", ReferralManager::playerReferralCode()}}); break;
    }
    game.Wait(0.25);
}

}  // namespace nelka::drive
