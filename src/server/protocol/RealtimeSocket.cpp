#include "server/protocol/RealtimeSocket.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/net/Transport.h"
#include "server/protocol/ApiClient.h"
#include "server/protocol/Path.h"

namespace nelka {

RealtimeSocket::RealtimeSocket(Transport& transport) : transport(transport) {}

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
        socket.reset();
        connected.Fail();
        co_return;
    }

    open = true;
    Log::Shield([&] { connected.Succeed(); });
    do {
        co_await NextFrame();
        for (const QByteArray& frame : std::exchange(socket->inbox, {})) Log::Shield([&] { Receive(frame); });
        FailRequestsDueBy(Time::RealTime());
    } while (socket->state == Socket::State::Open);

    open = false;
    socket.reset();
    FailRequestsDueBy(INFINITY);
    closed.Raise();
}

void RealtimeSocket::Request(const char* kind, const Json& body, Reply<Json> reply) {
    const int id = ++lastRequestId;
    const QByteArray frame = ToJsonText(Json{{"cid", QString::number(id)}, {kind, body}}).toUtf8();
    if (!open || frame.size() > largestFrameBytes) {
        Log::Warning(QString("%1 was not sent: %2").arg(kind, open ? "it is too long" : "the socket is closed"));
        return reply.Fail();
    }
    pending.emplace(id, PendingRequest{std::move(reply), Time::RealTime() + HttpRequest().timeoutSeconds});
    socket->Send(frame);
}

void RealtimeSocket::Receive(const QByteArray& frame) {
    const Json envelope = ParseJson(frame).value_or(Json());
    const std::optional<int> id = FromJson<int>(Member(envelope, "cid"));
    if (!id) return pushed.Raise(envelope);

    const auto request = pending.extract(*id);
    if (!request) return;
    if (const Json& error = Member(envelope, "error"); !error.is_null()) {
        Log::Warning("The socket refused a request: " + ToJsonText(error));
        return request.mapped().reply.Fail();
    }
    request.mapped().reply.Succeed(envelope);
}

void RealtimeSocket::FailRequestsDueBy(double time) {
    // All requests have the same limit, so the oldest is due first.
    while (!pending.empty() && pending.begin()->second.deadline <= time) {
        const auto request = pending.extract(pending.begin());
        Log::Shield([&] { request.mapped().reply.Fail(); });
    }
}

}  // namespace nelka
