/*
 * Plays a game client against a LocalServer in the same process, passing requests and socket
 * frames by direct calls. Call, Write, Read and Metadata go through Http, which gets a new token
 * from Token and LogIn and parses the answer's body. Socket frames reach inbox through the
 * callback set in Connect, and stay there until Ask or Take picks them out.
 */
#include "local_server/ServerFixture.h"

#include "local_server/api/Wire.h"

namespace nelka::local {

Json Nested(const Json& text) {
    return Json::parse(text.get<std::string>());
}

TestPlayer::TestPlayer(LocalServer& server, const QString& name) : server(server), device("device-of-" + name) {
    // The token has parts split by dots, and the second is Base64url JSON that holds the uid. This
    // logs in, so the server must be ready before a player is made.
    id = Json::parse(FromBase64Url(Token().split('.').at(1))).at("uid").get<QString>();
}

TestPlayer::~TestPlayer() {
    // The socket's callbacks capture `this`, so the socket is closed before the player goes.
    if (socket) server.CloseSocket(*socket);
}

Json TestPlayer::LogIn() {
    const QByteArray key = "Basic " + (Options().serverKey + ':').toUtf8().toBase64();
    return Json::parse(server.Handle({"POST", "/v2/account/authenticate/device", key, ToBytes({{"id", device}})}).body);
}

QByteArray TestPlayer::Token() {
    return LogIn().at("token").get<QString>().toUtf8();
}

Answer TestPlayer::Http(const QByteArray& method, const QString& target, const Json& body) {
    const Response response =
        server.Handle({method, target.toUtf8(), "Bearer " + Token(), body.is_null() ? "" : ToBytes(body)});
    return {response.status, Json::parse(response.body)};
}

Answer TestPlayer::Call(const QString& function, const Json& payload) {
    // The payload travels as a JSON string that itself holds JSON: {"a":1} is sent as "{\"a\":1}".
    // A null payload sends an empty body.
    Answer answer = Http("POST", "/v2/rpc/" + function, payload.is_null() ? Json() : Json(payload.dump()));
    // An answer with another status keeps its body as it came, so a test can look at the error.
    if (answer.status == 200) answer.body = Nested(answer.body.at("payload"));
    return answer;
}

Answer TestPlayer::Write(const QString& collection, const QString& key, const Json& value, int readers) {
    const Json object = {
        {"collection", collection}, {"key", key}, {"value", value.dump()}, {"permission_read", readers}};
    return Http("PUT", "/v2/storage", {{"objects", Json::array({object})}});
}

Json TestPlayer::Read(const QString& collection, const QString& key, const std::optional<QString>& owner) {
    const Json wanted = {{"collection", collection}, {"key", key}, {"user_id", owner.value_or(id)}};
    Answer answer = Http("POST", "/v2/storage", {{"object_ids", Json::array({wanted})}});
    EXPECT_EQ(answer.status, 200);
    return answer.body.empty() ? Json() : Nested(answer.body["objects"][0]["value"]);
}

Json TestPlayer::Metadata() {
    return Nested(Http("GET", "/v2/account").body["user"]["metadata"]);
}

void TestPlayer::Connect() {
    closeCode = 0;
    socket = server.OpenSocket(Token(), {[this](const QByteArray& frame) { inbox.push_back(Json::parse(frame)); },
                                         [this](int code, const QString&) { closeCode = code; }});
}

Json TestPlayer::Ask(const char* key, const Json& message) {
    if (!socket) Connect();
    server.Send(socket.value(), ToBytes({{"cid", "7"}, {key, message}}));
    // The reply is looked for at once, so it must arrive during Send. Each request uses cid 7, and
    // the reply is erased below so that the next Ask can't find it again.
    const auto found = std::ranges::find_if(inbox, [](const Json& frame) { return Member(frame, "cid") == "7"; });
    if (found == inbox.end()) return {};
    const Json reply = *found;
    inbox.erase(found);
    return reply;
}

std::vector<Json> TestPlayer::Take(const char* key) {
    std::vector<Json> taken;
    for (const Json& frame : inbox) {
        if (frame.contains(key)) taken.push_back(frame[key]);
    }
    std::erase_if(inbox, [&](const Json& frame) { return frame.contains(key); });
    return taken;
}

}  // namespace nelka::local
