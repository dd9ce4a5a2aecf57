#pragma once

#include "engine/Event.h"
#include "engine/Json.h"
#include "engine/Task.h"
#include "server/Reply.h"

namespace nelka {

class Socket;
class Transport;

/// The realtime side of the server's protocol: requests matched to their replies, and the events the server pushes.
/// It can be connected again after it has closed.
class RealtimeSocket : public Owner {
public:
    /// The server hangs up on a longer frame.
    static constexpr qsizetype largestFrameBytes = 4096;

    explicit RealtimeSocket(Transport& transport);
    ~RealtimeSocket() override;

    /// Connects without appearing online to other players.
    void Connect(const QString& token, Reply<> reply);
    bool IsOpen() const { return open; }

    /// Sends `body` under the message key `kind`; the reply gets the whole answering envelope.
    void Request(const char* kind, const Json& body, Reply<Json> reply);

    /// An envelope that answers no request.
    Event<const Json&> pushed;
    Event<> closed;

private:
    struct PendingRequest {
        Reply<Json> reply;
        double deadline;
    };

    Task Run(Reply<> connected);
    void Receive(const QByteArray& frame);
    void FailRequestsDueBy(double time, const RequestFailure& why);

    Transport& transport;
    std::unique_ptr<Socket> socket;
    SoleTask running;
    bool open = false;
    int lastRequestId = 0;
    std::map<int, PendingRequest> pending;
};

}  // namespace nelka
