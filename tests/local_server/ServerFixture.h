#pragma once

#include <gmock/gmock.h>

#include "engine/Json.h"
#include "local_server/LocalServer.h"
#include "support/Printers.h"

namespace nelka::local {

struct Answer {
    int status = 0;
    Json body;  ///< of a function that succeeded: its payload
};

/// The JSON that a string member holds.
Json Nested(const Json& text);

/// A device that speaks the protocol to the server. It logs in anew for each request, so tests may move the clock.
class TestPlayer {
public:
    TestPlayer(LocalServer& server, const QString& name);
    TestPlayer(const TestPlayer&) = delete;
    ~TestPlayer();

    Json LogIn();
    QByteArray Token();
    Answer Http(const QByteArray& method, const QString& target, const Json& body = {});
    Answer Call(const QString& function, const Json& payload = {});
    Answer Write(const QString& collection, const QString& key, const Json& value, int readers = 1);
    /// The value of one of the player's own objects, or of `owner`'s; null when none comes back.
    Json Read(const QString& collection, const QString& key, const std::optional<QString>& owner = {});
    Json Metadata();

    void Connect();
    /// Sends a socket request and returns its reply; null when none came.
    Json Ask(const char* key, const Json& message);
    /// Takes the pushed events with that key out of the inbox.
    std::vector<Json> Take(const char* key);

    LocalServer& server;
    QString device;
    QString id;
    std::optional<SocketId> socket;
    std::vector<Json> inbox;
    int closeCode = 0;
};

/// A server in memory with three players, on Saturday 2026-01-10 at noon in Tehran.
class ServerFixture : public testing::Test {
protected:
    void Pass(std::chrono::seconds span) { now = now.addSecs(span.count()); }

    QDateTime now = QDateTime::fromString("2026-01-10T12:00:00+03:30", Qt::ISODate);
    LocalServer server{{.clock = [this] { return now; }}};
    TestPlayer ann{server, "ann"};
    TestPlayer bob{server, "bob"};
    TestPlayer cat{server, "cat"};
};

}  // namespace nelka::local
