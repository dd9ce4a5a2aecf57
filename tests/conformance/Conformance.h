#pragma once

#include <gmock/gmock.h>

#include "conformance/Servers.h"
#include "support/Printers.h"

namespace nelka::conformance {

/// The JSON that a string member holds; null for anything else.
Json Nested(const Json& text);

/// A device that speaks the protocol to the server under test, under a fresh device id, so that it meets only
/// what the case makes and a long-lived server's older players never get in its way.
class Player {
public:
    Player(ServerUnderTest& server, const QString& name);
    Player(const Player&) = delete;

    Answer Http(const QByteArray& method, const QString& target, const Json& body = {});
    /// A server function; the answer's body is the function's own reply.
    Answer Call(const QString& function, const Json& payload = {});
    Answer Write(const QString& collection, const QString& key, const Json& value, int readers = 1);
    /// The value of one of the player's own objects, or of `owner`'s ("" for the server's); null when none.
    Json Read(const QString& collection, const QString& key, const std::optional<QString>& owner = {});
    Json Metadata();
    /// The board's record of this player, or null.
    Json RecordOn(const QString& board);

    void Connect();
    /// Sends a socket request and waits for its reply; null when none came.
    Json Ask(const char* key, const Json& message);
    /// Waits until `count` pushed events with that key have come, then takes all of them out.
    std::vector<Json> Take(const char* key, size_t count = 0);

    ServerUnderTest& server;
    QString name;
    QString device;
    QString id;
    std::unique_ptr<TestSocket> socket;

private:
    void LogIn();

    QByteArray token;
};

/// A case that runs against each kind of server; without NELKA_NAKAMA, the "nakama" form is skipped.
class Conformance : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override;

    Player& NewPlayer(const QString& name) { return players.emplace_back(*server, name); }
    /// For cases that move the server's clock: nelka-server skips them, and a Nakama must allow it.
    void SkipUnlessTheClockMoves();

    std::unique_ptr<ServerUnderTest> server;
    std::deque<Player> players;
};

/// A name of at most 20 characters that no earlier run has taken.
QString Unique(const QString& name);

/// A clan of the leader's, and what its members do in it.
class Clan {
public:
    /// Founds it, open unless `settings` say otherwise, and takes the leader into its chat.
    Clan(Player& leader, Json settings = Json::object());

    Answer Join(Player& player) { return player.Call("join_clan", {{"group_id", id}}); }
    Json EnterChat(Player& player);
    Json Say(Player& player, const Json& body);
    int Order(Player& officer, const QString& verb, const Player& target);
    /// The player's state in the clan; -1 when there is none.
    int StateOf(const Player& player);
    QString Channel() const { return "3." + id + ".."; }

    Player& leader;
    QString name;
    QString id;
};

/// The codes of the chat messages that the player has been sent: waits until `count` have come.
std::vector<int> Heard(Player& player, size_t count);
/// The code of the latest notification that came to the player, waiting for one; 0 when none came.
int LastNotice(Player& player);

}  // namespace nelka::conformance

/// Runs the fixture's cases on each kind of server, named as in "Fixture.Case/nakama".
#define NELKA_ON_EVERY_SERVER(Fixture)                                                                   \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::ValuesIn(::nelka::conformance::ServerUnderTest::kinds), \
                             [](const auto& info) { return std::string(info.param); })
