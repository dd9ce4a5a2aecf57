#include "local_server/main/SocketLink.h"

#include <QTcpSocket>

namespace nelka::local {
namespace {

constexpr std::chrono::seconds PingEvery{15};
constexpr std::chrono::seconds PongWithin{25};
/// Frames pile up like this only for a client that has stopped reading.
constexpr qint64 MaxUnsentBytes = 4 * 1024 * 1024;
const QString TooFast = QString("Too many messages: a socket may send %1 a second.").arg(MessageRate::PerSecond);

}  // namespace

SocketLink::SocketLink(LocalServer& server, QTcpSocket& connection, const QByteArray& token)
    : QObject(&connection), server(server), connection(connection) {
    // Queued, because a socket that breaks while it is written to would call back into the core.
    const auto later = [this](auto work) { QMetaObject::invokeMethod(this, work, Qt::QueuedConnection); };
    const SocketPeer peer{
        .received = [this,
                     later](const QByteArray& frame) { later([this, frame] { Send(WebSocketMessage::Text, frame); }); },
        .closed = [this, later](int code, const QString& reason) { later([=, this] { Close(code, reason); }); }};
    id = server.OpenSocket(token, peer);
    if (!id) {
        Close(NormalClosure, "Missing or invalid token");
        return;
    }
    connect(&connection, &QIODevice::readyRead, this, &SocketLink::Read);
    sinceOpened.start();
    KeepAlive();
    // Frames may have come right behind the handshake.
    if (connection.bytesAvailable()) later([this] { Read(); });
}

SocketLink::~SocketLink() {
    if (id) server.CloseSocket(*id);
}

void SocketLink::Read() {
    for (const WebSocketMessage& message : reader.Read(connection.readAll())) {
        Take(message);
    }
    if (reader.Fault()) Close(reader.Fault(), {});
}

void SocketLink::Take(const WebSocketMessage& message) {
    switch (message.kind) {
        case WebSocketMessage::Text: Receive(message.payload); break;
        case WebSocketMessage::Binary: Receive({}); break;  // which the core refuses, as a real server does
        case WebSocketMessage::Ping: Send(WebSocketMessage::Pong, message.payload); break;
        case WebSocketMessage::Pong: silence.start(); break;
        case WebSocketMessage::Close:
            Send(WebSocketMessage::Close, message.payload.left(2));
            closing = true;
            connection.disconnectFromHost();
            break;
    }
}

void SocketLink::Receive(const QByteArray& frame) {
    if (closing || closingSoon) return;
    switch (rate.Take(sinceOpened.elapsed())) {
        case MessageRate::Verdict::Pass: server.Send(*id, frame); break;
        case MessageRate::Verdict::Refuse: server.Refuse(*id, frame, TooFast); break;
        case MessageRate::Verdict::Close:
            // After the refusals, which wait in the queue.
            closingSoon = true;
            QMetaObject::invokeMethod(
                this, [this] { Close(PolicyViolation, TooFast); }, Qt::QueuedConnection);
            break;
    }
}

void SocketLink::KeepAlive() {
    connect(&pings, &QTimer::timeout, this, [this] { Send(WebSocketMessage::Ping, {}); });
    connect(&silence, &QTimer::timeout, this, [this] { Close(NormalClosure, "i/o timeout"); });
    pings.start(PingEvery);
    silence.setTimerType(Qt::PreciseTimer);
    silence.start(PongWithin);
}

void SocketLink::Send(WebSocketMessage::Kind kind, const QByteArray& payload) {
    if (closing) return;
    connection.write(ServerFrame(kind, payload));
    if (connection.bytesToWrite() > MaxUnsentBytes) connection.abort();
}

/// Says why and hangs up; the connection, and this with it, ends once the frame is out.
void SocketLink::Close(int code, const QString& reason) {
    Send(WebSocketMessage::Close, ClosePayload(code, reason.toUtf8()));
    closing = true;
    pings.stop();
    silence.stop();
    connection.disconnectFromHost();
}

}  // namespace nelka::local
