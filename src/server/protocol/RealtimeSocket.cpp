/*
 * Drives one socket with a coroutine: it waits for the handshake, then on each frame hands out
 * what has arrived and fails overdue requests until the socket is no longer open. Requests carry a
 * number that the answer repeats, which finds their entry in pending; envelopes without one go to
 * pushed. After a close the object can connect again.
 */
#include "server/protocol/RealtimeSocket.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/net/Transport.h"
#include "server/protocol/ApiClient.h"
#include "server/protocol/Path.h"

namespace nelka {

RealtimeSocket::RealtimeSocket(Transport& transport) : transport(transport) {}

// Defined here because the header only declares Socket, and unique_ptr needs the full type to
// delete it.
RealtimeSocket::~RealtimeSocket() = default;

void RealtimeSocket::Connect(const QString& token, Reply<> reply) {
    if (open) return reply.Succeed();
    socket = transport.OpenSocket(Path("/ws?lang=en&status=false&token=%1", token));
    running = Run(std::move(reply));
}

Task RealtimeSocket::Run(Reply<> connected) {
    const double deadline = Time::RealTime() + defaultTimeout;
    co_await Until([&] { return socket->state != Socket::State::Connecting || Time::RealTime() >= deadline; });
    if (socket->state != Socket::State::Open) {
        // A socket refused after 3 seconds counts as Offline, one still connecting after 10 as
        // TimedOut.
        const bool inTime = Time::RealTime() < deadline;
        socket.reset();
        connected.Fail({inTime ? FailureKind::Offline : FailureKind::TimedOut, 0, 0, "the socket did not open"});
        co_return;
    }

    // Set before the reply, whose listeners may send at once; Request refuses everything while
    // this is false.
    open = true;
    Log::Shield([&] { connected.Succeed(); });
    do {
        co_await NextFrame();
        // The state is tested only after this, so frames that came in together with the close are
        // still delivered.
        for (const QByteArray& frame : std::exchange(socket->inbox, {})) Log::Shield([&] { Receive(frame); });
        FailRequestsDueBy(Time::RealTime(), {FailureKind::TimedOut});
    } while (socket->state == Socket::State::Open);

    // Closed before the requests are failed: a handler that tries again is refused at once,
    // instead of refilling the list that is being emptied.
    open = false;
    socket.reset();
    FailRequestsDueBy(INFINITY, {FailureKind::Offline, 0, 0, "the socket has closed"});
    closed.Raise();
}

void RealtimeSocket::Request(const char* kind, const Json& body, Reply<Json> reply) {
    const int id = ++lastRequestId;
    const QByteArray frame = ToJsonText(Json{{"cid", QString::number(id)}, {kind, body}}).toUtf8();
    if (!open || frame.size() > largestFrameBytes) {
        const QString problem = open ? "it is too long" : "the socket is closed";
        Log::Warning(QString("%1 was not sent: %2").arg(kind, problem));
        return reply.Fail({open ? FailureKind::Refused : FailureKind::Offline, 0, 0, problem});
    }
    pending.emplace(id, PendingRequest{std::move(reply), Time::RealTime() + HttpRequest().timeoutSeconds});
    socket->Send(frame);
}

void RealtimeSocket::Receive(const QByteArray& frame) {
    const Json envelope = ParseJson(frame).value_or(Json());
    const std::optional<int> id = FromJson<int>(Member(envelope, "cid"));
    if (!id) return pushed.Raise(envelope);

    const auto request = pending.extract(*id);
    // An answer that comes after its request timed out finds no entry and is dropped.
    if (!request) return;
    if (const Json& error = Member(envelope, "error"); !error.is_null()) {
        Log::Warning("The socket refused a request: " + ToJsonText(error));
        return request.mapped().reply.Fail(RequestFailure::RefusedOnSocket(error));
    }
    request.mapped().reply.Succeed(envelope);
}

void RealtimeSocket::FailRequestsDueBy(double time, const RequestFailure& why) {
    // All requests have the same limit, so the oldest is due first.
    while (!pending.empty() && pending.begin()->second.deadline <= time) {
        const auto request = pending.extract(pending.begin());
        Log::Shield([&] { request.mapped().reply.Fail(why); });
    }
}

}  // namespace nelka
