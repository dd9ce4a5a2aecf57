/*
 * Lets the conformance tests act as game players towards a running server, over HTTP and a socket.
 * A Player logs in with a device id of its own, and its later HTTP requests pass through one
 * method that renews the login on a 401. Function calls, storage and records build on that method,
 * while replies and pushed events come over the socket, which Ask opens when needed. A Clan works
 * through its leader's Player, which must therefore outlive it.
 */
#include "conformance/Conformance.h"

#include <QRandomGenerator>
#include <QUrl>
#include <QUuid>

namespace nelka::conformance {
namespace {

QByteArray Bytes(const Json& value) {
    return QByteArray::fromStdString(value.dump());
}

/// How long a pushed event may take to come over loopback.
constexpr double pushSeconds = 3;

}  // namespace

// Opens JSON that is carried as text in a field. A value that isn't text gives null, and text that
// doesn't parse gives a discarded value instead of an exception.
Json Nested(const Json& text) {
    return text.is_string() ? Json::parse(text.get<std::string>(), nullptr, false) : Json();
}

// The random device id gives each Player an account of its own, so tests don't meet each other's
// data on a server that keeps it.
Player::Player(ServerUnderTest& server, const QString& name)
    : server(server), name(name), device("conformance-" + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    LogIn();
    EXPECT_EQ(Call("update_player_account", {{"displayName", name}}).status, 200) << "naming " << name.toStdString();
}

void Player::LogIn() {
    // With create=true the first login makes the account and a later one with the same device
    // finds it, so a renewed login keeps the player's id.
    const Answer answer = server.wire().Http("POST", "/v2/account/authenticate/device?create=true",
                                             server.LoginAuthorization(), Bytes({{"id", device}}));
    ASSERT_EQ(answer.status, 200) << "the login of " << name.toStdString() << ": " << answer.body.dump();
    token = answer.body.at("token").get<QString>().toUtf8();
    // The token has parts joined by dots, and the second holds the claims as URL-safe base64. The
    // player's id is read from there, which saves a request.
    const QByteArray claims = QByteArray::fromBase64(token.split('.').value(1), QByteArray::Base64UrlEncoding);
    id = Json::parse(claims).at("uid").get<QString>();
}

Answer Player::Http(const QByteArray& method, const QString& target, const Json& body) {
    const QByteArray bytes = body.is_null() ? QByteArray() : Bytes(body);
    // The token is read again for the second try, since LogIn replaces it. There is one retry: a
    // second 401 goes back to the caller.
    Answer answer = server.wire().Http(method, target, "Bearer " + token, bytes);
    if (answer.status == 401) {  // the token ran out: tokens of a real server last a minute
        LogIn();
        answer = server.wire().Http(method, target, "Bearer " + token, bytes);
    }
    return answer;
}

Answer Player::Call(const QString& function, const Json& payload) {
    // The function takes its payload as a JSON string that contains JSON, so {"a":1} is sent as
    // "{\"a\":1}". The reply is wrapped likewise and opened only on 200; an error body stays as it
    // came.
    Answer answer = Http("POST", "/v2/rpc/" + function, payload.is_null() ? Json() : Json(payload.dump()));
    if (answer.status == 200) answer.body = Nested(answer.body.value("payload", Json("null")));
    return answer;
}

Answer Player::Write(const QString& collection, const QString& key, const Json& value, int readers) {
    const Json object = {{"collection", collection},
                         {"key", key},
                         {"value", value.dump()},
                         {"permission_read", readers},
                         {"permission_write", 1}};
    return Http("PUT", "/v2/storage", {{"objects", Json::array({object})}});
}

// Without an owner the player's own id is used. An empty owner is different: it is sent as it is
// and asks for the server's object. A missing or hidden object gives null.
Json Player::Read(const QString& collection, const QString& key, const std::optional<QString>& owner) {
    const Json wanted = {{"collection", collection}, {"key", key}, {"user_id", owner.value_or(id)}};
    const Answer answer = Http("POST", "/v2/storage", {{"object_ids", Json::array({wanted})}});
    EXPECT_EQ(answer.status, 200) << collection.toStdString() << '/' << key.toStdString();
    if (!answer.body.contains("objects")) return {};
    return Nested(answer.body["objects"][0]["value"]);
}

Json Player::Metadata() {
    return Nested(Http("GET", "/v2/account").body["user"]["metadata"]);
}

// Asking by owner id brings the player's record in a list of its own, whatever the rank, so one
// row of the board is enough. No record gives null.
Json Player::RecordOn(const QString& board) {
    const Json page = Http("GET", "/v2/leaderboard/" + board + "?limit=1&owner_ids=" + id).body;
    return page.contains("owner_records") ? page["owner_records"][0] : Json();
}

void Player::Connect() {
    socket.reset();
    Http("GET", "/v2/account");  // a fresh token, should the last one be old
    socket = server.wire().Open(token);
    ASSERT_TRUE(socket) << name.toStdString() << "'s socket was refused";
}

// The counter is shared by all players, so a cid isn't used twice in a run. No reply in time gives
// null, which contains neither an acknowledgement nor an error, so tests that expect either one
// fail.
Json Player::Ask(const char* key, const Json& message) {
    if (!socket) Connect();
    static int requests = 0;
    const std::string cid = std::to_string(++requests);
    socket->Send(Bytes({{"cid", cid}, {key, message}}));
    return socket->Take([&](const Json& frame) { return frame.value("cid", "") == cid; }, 10).value_or(Json());
}

// Frames with a cid are answers to Ask and are left alone. The wait applies to each event: for a
// count of 2, when one comes, that one is returned after a further three seconds. A count of 0
// only empties what is there.
std::vector<Json> Player::Take(const char* key, size_t count) {
    std::vector<Json> taken;
    if (!socket) return taken;
    const auto fits = [key](const Json& frame) { return frame.contains(key) && !frame.contains("cid"); };
    while (taken.size() < count) {
        std::optional<Json> frame = socket->Take(fits, pushSeconds);
        if (!frame) break;
        taken.push_back((*frame)[key]);
    }
    // A short extra pump picks up events beyond the count, so that a test which expects exactly
    // one notices a second.
    socket->Pump(0.05);
    for (std::optional<Json> frame; (frame = socket->Take(fits, 0));) taken.push_back((*frame)[key]);
    return taken;
}

// Only the server named nakama may be absent, which skips the test. Another that doesn't start is
// a failure.
void Conformance::SetUp() {
    QString why;
    server = ServerUnderTest::Start(GetParam(), why);
    if (server) return;
    if (GetParam() == std::string("nakama")) GTEST_SKIP() << why.toStdString();
    FAIL() << why.toStdString();
}

QString Unique(const QString& name) {
    // At most 13 characters, a dash and six hex digits make 20; a clan name of 21 is refused. The
    // lower bound keeps the number at six digits.
    return name.left(13) + '-' + QString::number(QRandomGenerator::global()->bounded(0x100000, 0x1000000), 16);
}

void Conformance::SkipUnlessTheClockMoves() {
    const QString why = server->WhyTheClockStays();
    if (why.isEmpty()) return;
    if (GetParam() == std::string("standin")) GTEST_SKIP() << why.toStdString();
    FAIL() << why.toStdString();
}

// The settings are a copy, so the name and a default can be added. A refused founding leaves the
// id empty.
Clan::Clan(Player& leader, Json settings) : leader(leader), name(Unique("Clan")) {
    settings["group_name"] = name;
    if (!settings.contains("is_public")) settings["is_public"] = true;
    const Answer answer = leader.Call("create_clan", settings);
    EXPECT_EQ(answer.status, 200) << answer.body.dump();
    id = answer.body.value("id", QString());
    EnterChat(leader);
}

Json Clan::EnterChat(Player& player) {
    // Type 3 is Nakama's group channel, with the group's id as its target.
    return player.Ask("channel_join", {{"target", id}, {"type", 3}, {"persistence", true}, {"hidden", false}});
}

Json Clan::Say(Player& player, const Json& body) {
    return player.Ask("channel_message_send", {{"channel_id", Channel()}, {"content", body.dump()}});
}

int Clan::Order(Player& officer, const QString& verb, const Player& target) {
    return officer.Http("POST", "/v2/group/" + id + '/' + verb + "?user_ids=" + target.id).status;
}

// Gives -1 for a player who isn't listed. A listed one without a state field counts as 0, the
// leader's state.
int Clan::StateOf(const Player& player) {
    const Json members = leader.Http("GET", "/v2/group/" + id + "/user?limit=100").body["group_users"];
    for (const Json& member : members) {
        if (member["user"]["id"] == Json(player.id)) return member.value("state", 0);
    }
    return -1;
}

std::vector<int> Heard(Player& player, size_t count) {
    std::vector<int> codes;
    for (const Json& message : player.Take("channel_message", count)) codes.push_back(message.value("code", 0));
    return codes;
}

// Returns the newest notice and uses up the earlier ones, or 0 if none comes in time.
int LastNotice(Player& player) {
    const std::vector<Json> notices = player.Take("notifications", 1);
    return notices.empty() ? 0 : notices.back()["notifications"].back().value("code", 0);
}

}  // namespace nelka::conformance
