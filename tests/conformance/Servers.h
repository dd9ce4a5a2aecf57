#pragma once

#include <chrono>

#include "conformance/Wire.h"

namespace nelka::conformance {

/// The server that a case runs against: "embedded", the stand-in inside the test's process; "standin",
/// nelka-server on loopback; or "nakama", the server that NELKA_NAKAMA names, with our module loaded.
class ServerUnderTest {
public:
    static inline const char* const kinds[] = {"embedded", "standin", "nakama"};

    /// Nothing when that kind cannot be had here; `why` then says why.
    static std::unique_ptr<ServerUnderTest> Start(const QString& kind, QString& why);
    virtual ~ServerUnderTest() = default;

    Wire& wire() { return *connection; }
    /// What a login presents: the server key.
    QByteArray LoginAuthorization() const { return "Basic " + (key + ':').toBase64(); }

    /// Where the pictures that storage objects name are published; empty when the server serves them itself.
    virtual QString FilesUrl() const { return {}; }
    /// The stand-in seeds sample players and clans into a new database; a real server has only who has played.
    virtual bool HasSamples() const { return true; }
    /// Empty when the clock can be moved; else why not.
    virtual QString WhyTheClockStays() const { return {}; }
    /// Moves the server's clock ahead, and lets it end what that period ends.
    virtual void MoveClock(std::chrono::seconds span) = 0;

protected:
    std::unique_ptr<Wire> connection;
    QByteArray key;
};

}  // namespace nelka::conformance
