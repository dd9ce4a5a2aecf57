#include "local_server/main/SocketLink.h"

#include <QPointer>
#include <QTcpSocket>

namespace nelka::local {
namespace {

constexpr std::chrono::seconds PingEvery{15};
constexpr std::chrono::seconds PongWithin{25};
/// What the connection itself may hold to send, in the process and again in the system; the rest waits in the
/// queue, where it is counted.
constexpr qint64 MaxBufferedBytes = 64 * 1024;
const QString TooFast = QString("Too many messages: an account may send %1 a second.").arg(MessageRate::PerSecond);
const QString Busy = "The server is busy; try again shortly.";

}  // namespace

SocketLink::SocketLink(LocalServer& server, QTcpSocket& connection, const QByteArray& token, const Shared& shared)
    : QObject(&connection),
      server(server),
      connection(connection),
      rates(shared.rates),
      arrivals(shared.arrivals),
      backlog(shared.backlog) {
    // Queued, because a socket that breaks while it is written to would call back into the core.
    const auto later = [this](auto work) { QMetaObject::invokeMethod(this, work, Qt::QueuedConnection); };
    const SocketPeer peer{
        .received = [this](const QByteArray& frame) { Queue(WebSocketMessage::Text, frame); },
        .closed = [this, later](int code, const QString& reason) { later([=, this] { Close(code, reason); }); }};
    id = server.OpenSocket(token, peer);
    if (!id) {
        Close(NormalClosure, "Missing or invalid token");
        return;
    }
    account = server.AccountOf(*id);
    // The system would let a socket whose client does not read hold megabytes on their way out.
    connection.setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, int(MaxBufferedBytes));
    connect(&connection, &QIODevice::readyRead, this, &SocketLink::Read);
    connect(&connection, &QIODevice::bytesWritten, this, &SocketLink::Pump);
    readAt = arrivals.Now();
    KeepAlive();
    // Frames may have come right behind the handshake.
    if (connection.bytesAvailable()) later([this] { Read(); });
}

SocketLink::~SocketLink() {
    if (id) server.CloseSocket(*id);
}

/// Messages read together are taken as spread over the time in which they can have arrived.
void SocketLink::Read() {
    if (!connection.isOpen()) return;
    const qint64 now = arrivals.Now();
    const qint64 since = arrivals.WaitingSince(readAt);
    readAt = now;
    const std::vector<WebSocketMessage> messages = reader.Read(connection.readAll());
    const auto count = qint64(messages.size());
    for (qint64 n = 0; n < count; ++n) {
        Take(messages[size_t(n)], since + (now - since) * (n + 1) / count);
    }
    if (reader.Fault()) Close(reader.Fault(), {});
}

void SocketLink::Take(const WebSocketMessage& message, qint64 arrivedAt) {
    switch (message.kind) {
        case WebSocketMessage::Text: Receive(message.payload, arrivedAt); break;
        case WebSocketMessage::Binary: Receive({}, arrivedAt); break;  // which the core refuses, as a real server does
        case WebSocketMessage::Ping: Send(WebSocketMessage::Pong, message.payload); break;
        case WebSocketMessage::Pong: silence.start(); break;
        case WebSocketMessage::Close:
            Send(WebSocketMessage::Close, CloseReply(message.payload));
            closing = true;
            Pump();
            break;
    }
}

void SocketLink::Receive(const QByteArray& frame, qint64 arrivedAt) {
    if (closing || closingSoon) return;
    switch (rates.Take(account, arrivedAt)) {
        case MessageRate::Verdict::Pass: Defer(frame, [this, frame] { server.Send(*id, frame); }); break;
        case MessageRate::Verdict::Refuse: Defer(frame, [this, frame] { server.Refuse(*id, frame, TooFast); }); break;
        case MessageRate::Verdict::Close:
            // After the refusals, which wait in the backlog.
            closingSoon = true;
            Defer({}, [this] { Close(PolicyViolation, TooFast); });
            break;
    }
}

/// Leaves the core's work on a message to the backlog, in the order of the socket's messages.
void SocketLink::Defer(const QByteArray& frame, std::function<void()> work) {
    const bool isWaiting = backlog.Add([link = QPointer(this), work] {
        if (link) work();
    });
    if (!isWaiting && frame.isEmpty()) {
        work();
    } else if (!isWaiting) {
        server.Refuse(*id, frame, Busy);
    }
}

void SocketLink::KeepAlive() {
    connect(&pings, &QTimer::timeout, this, [this] { Send(WebSocketMessage::Ping, {}); });
    connect(&silence, &QTimer::timeout, this, [this] { Close(NormalClosure, "i/o timeout"); });
    pings.start(PingEvery);
    silence.setTimerType(Qt::PreciseTimer);
    silence.start(PongWithin);
}

/// Called from inside the core too, so it only writes into the connection's buffer, which calls nothing back, or
/// queues: a full queue cuts the client off, later.
void SocketLink::Queue(WebSocketMessage::Kind kind, const QByteArray& payload) {
    if (closing || !connection.isOpen()) return;
    if (queued.empty() && connection.bytesToWrite() < MaxBufferedBytes) {
        Write(kind, payload);
        return;
    }
    queued.emplace_back(kind, payload);
    if (queued.size() > MaxQueuedFrames) {
        closing = true;
        queued.clear();
        QMetaObject::invokeMethod(&connection, &QTcpSocket::abort, Qt::QueuedConnection);
    } else if (!std::exchange(pumping, true)) {
        QMetaObject::invokeMethod(this, &SocketLink::Pump, Qt::QueuedConnection);
    }
}

/// Hands the connection what it can take now; the rest goes as it sends. Once closing, hangs up when all is out.
void SocketLink::Pump() {
    pumping = false;
    if (!connection.isOpen()) return;
    while (!queued.empty() && connection.bytesToWrite() < MaxBufferedBytes) {
        Write(queued.front().first, queued.front().second);
        queued.pop_front();
    }
    if (closing && queued.empty() && connection.state() == QAbstractSocket::ConnectedState) {
        connection.disconnectFromHost();
    }
}

void SocketLink::Write(WebSocketMessage::Kind kind, const QByteArray& payload) {
    const FrameHeader header(kind, payload.size());
    connection.write(header.bytes, header.size);
    connection.write(payload);
}

void SocketLink::Send(WebSocketMessage::Kind kind, const QByteArray& payload) {
    Queue(kind, payload);
    Pump();
}

/// Says why and hangs up; the connection, and this with it, ends once the frame is out.
void SocketLink::Close(int code, const QString& reason) {
    if (closing) return;
    Send(WebSocketMessage::Close, ClosePayload(code, reason.toUtf8()));
    closing = true;
    pings.stop();
    silence.stop();
    Pump();
}

}  // namespace nelka::local
