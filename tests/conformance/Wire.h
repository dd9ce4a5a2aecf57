#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Json.h"

namespace nelka::conformance {

struct Answer {
    int status = 0;  ///< 0 when nothing answered
    Json body;       ///< parsed; null when the body was not JSON
};

/// One realtime socket, as a test sees it: what has arrived waits in the inbox.
class TestSocket {
public:
    virtual ~TestSocket() = default;
    virtual void Send(const QByteArray& frame) = 0;

    /// Takes out the first frame that fits, waiting up to `seconds` for one.
    std::optional<Json> Take(const std::function<bool(const Json&)>& fits, double seconds);
    /// Lets what is under way arrive for that long.
    virtual void Pump(double seconds) = 0;

    std::vector<Json> inbox;
    int closeCode = 0;  ///< set when the server ends the socket
};

/// How a test reaches the server under test: one HTTP request at a time, answered before it returns.
class Wire {
public:
    virtual ~Wire() = default;
    virtual Answer Http(const QByteArray& method, const QString& target, const QByteArray& authorization,
                        const QByteArray& body) = 0;
    /// A socket of the token's user; nothing when the server refuses it.
    virtual std::unique_ptr<TestSocket> Open(const QByteArray& token) = 0;
};

/// A server on another process, reached over loopback like any client would.
std::unique_ptr<Wire> NetworkWire(const QString& address);

}  // namespace nelka::conformance
