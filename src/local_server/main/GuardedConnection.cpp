#include "local_server/main/GuardedConnection.h"

#include "local_server/LocalServer.h"

#include <QMetaMethod>

#include <sys/socket.h>

#include <map>

namespace nelka::local {
namespace {

/// Well above the core's own limit, so that a body just over that one still gets a proper error reply.
constexpr qint64 MaxRequestBytes = 8 * LocalServer::MaxBodyBytes;
/// Replies pile up like this only when a client keeps asking and does not read.
constexpr qint64 MaxUnreadBytes = 64 * 1024 * 1024;
constexpr std::chrono::seconds IdleLimit{120};
/// A connection that has not logged in is cut much sooner: silent ones are how a client takes descriptors from others.
constexpr std::chrono::seconds LogInWithin{10};
constexpr std::chrono::seconds LingerFor{2};

QByteArray StatusLine(int status) {
    static const std::map<int, QByteArray> reasons = {{400, "Bad Request"},
                                                      {401, "Unauthorized"},
                                                      {404, "Not Found"},
                                                      {431, "Request Header Fields Too Large"},
                                                      {501, "Not Implemented"},
                                                      {503, "Service Unavailable"},
                                                      {505, "HTTP Version Not Supported"}};
    const auto found = reasons.find(status);
    return "HTTP/1.1 " + QByteArray::number(status) + " " + (found == reasons.end() ? "Error" : found->second);
}

}  // namespace

GuardedConnection::GuardedConnection(qintptr descriptor, const QString& peer, std::shared_ptr<UnreadInput> unread,
                                     Upgrade upgrade, QObject* parent)
    : QTcpSocket(parent), peer(peer), unread(std::move(unread)), upgrade(std::move(upgrade)) {
    setSocketDescriptor(descriptor);
    setSocketOption(LowDelayOption, 1);
    // Connected before Qt's server connects its parser, so this sees each request's head before the parser does.
    connect(this, &QIODevice::readyRead, this, &GuardedConnection::Inspect);
    connect(&patience, &QTimer::timeout, this, &QObject::deleteLater);
    patience.start(LogInWithin);
}

GuardedConnection::~GuardedConnection() {
    unread->Change(peer, -counted);
}

bool GuardedConnection::EndRequest(bool hasLoggedIn) {
    const bool keepsAlive = !unanswered.empty() && unanswered.front().keepsAlive;
    if (!unanswered.empty()) unanswered.pop_front();
    loggedIn |= hasLoggedIn;
    closing |= !keepsAlive;
    patience.start(loggedIn ? IdleLimit : LogInWithin);
    return keepsAlive;
}

void GuardedConnection::disconnectFromHost() {
    const bool isMidRequest = stream.Unfinished() > 0 || !unanswered.empty();
    if (isMidRequest && speaksHttp && !closing && state() == ConnectedState) {
        Refuse(400, "Malformed request.\n");
    } else {
        QTcpSocket::disconnectFromHost();
    }
}

void GuardedConnection::Inspect() {
    if (state() != ConnectedState || closing) return;
    // Qt's parser reads all that has come each time, so what is waiting now is new to both.
    const QByteArray fresh = peek(bytesAvailable());
    received += fresh.size();
    for (const RequestHead& head : stream.Take(fresh)) {
        if (!Follow(head)) return;
    }
    CountUnread();
}

/// False once the connection has been refused, or has left HTTP.
bool GuardedConnection::Follow(const RequestHead& head) {
    if (head.refusal) {
        Refuse(head.refusal, head.reason + "\n");
        return false;
    }
    if (head.isWebSocket) {
        LeaveHttp();
        upgrade(*this, head);
        return false;
    }
    unanswered.push_back(head);
    // At once, since nothing more in the head can refuse it now (RFC 9110, section 10.1.1).
    if (head.expectsContinue) write("HTTP/1.1 100 Continue\r\n\r\n");
    return true;
}

/// Hangs up on a request that grows too large, and on an address that holds too much unfinished.
void GuardedConnection::CountUnread() {
    const qint64 now = stream.Unfinished();
    const bool isWithinPeersCap = unread->Change(peer, now - std::exchange(counted, now));
    if (now > MaxRequestBytes || bytesToWrite() > MaxUnreadBytes) {
        closing = true;
        abort();
        deleteLater();
    } else if (!isWithinPeersCap) {
        Refuse(503, "Too many unfinished requests from this address.\n");
    }
}

/// Takes the connection from Qt's server, which would hand it to Qt's WebSocket reader.
void GuardedConnection::LeaveHttp() {
    // The parser may have read the first pieces of the handshake, which its transaction gives back.
    if (isTransactionStarted()) rollbackTransaction();
    const qint64 consumedByQt = received - bytesAvailable();
    skip(stream.HeadEndsAt() - consumedByQt);
    QObject::disconnect(this, QMetaMethod::fromSignal(&QIODevice::readyRead), nullptr, QMetaMethod());
    unread->Change(peer, -std::exchange(counted, 0));
    speaksHttp = false;
    loggedIn = true;
    patience.stop();
}

/// Answers and hangs up before Qt's parser sees the request.
void GuardedConnection::Refuse(int status, const QByteArray& reason, const QByteArray& contentType) {
    closing = true;
    QObject::disconnect(this, QMetaMethod::fromSignal(&QIODevice::readyRead), nullptr, QMetaMethod());
    read(bytesAvailable());
    // What it had sent is dropped, so it no longer counts against its address while the connection lingers.
    unread->Change(peer, -std::exchange(counted, 0));
    write(StatusLine(status) + "\r\nConnection: close\r\nContent-Type: " + contentType +
          "\r\nContent-Length: " + QByteArray::number(reason.size()) + "\r\n\r\n" + reason);
    Linger();
}

/// Says no more, and drops what the client still sends for a while before hanging up: a connection closed with
/// bytes unread is reset, and a client that is still sending would lose the answer (RFC 9112, section 9.6).
void GuardedConnection::Linger() {
    const auto halfClose = [this] {
        if (bytesToWrite() == 0) ::shutdown(int(socketDescriptor()), SHUT_WR);
    };
    connect(this, &QIODevice::readyRead, this, [this] { read(bytesAvailable()); });
    connect(this, &QIODevice::bytesWritten, this, halfClose);
    flush();
    halfClose();
    patience.start(LingerFor);
}

}  // namespace nelka::local
