#include "local_server/main/GuardedConnection.h"

#include "local_server/LocalServer.h"

#include <QMetaMethod>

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

QByteArray StatusLine(int status) {
    static const std::map<int, QByteArray> reasons = {
        {400, "Bad Request"}, {401, "Unauthorized"}, {404, "Not Found"}, {501, "Not Implemented"}};
    const auto found = reasons.find(status);
    return "HTTP/1.1 " + QByteArray::number(status) + " " + (found == reasons.end() ? "Error" : found->second);
}

}  // namespace

GuardedConnection::GuardedConnection(qintptr descriptor, Upgrade upgrade, QObject* parent)
    : QTcpSocket(parent), upgrade(std::move(upgrade)) {
    setSocketDescriptor(descriptor);
    setSocketOption(LowDelayOption, 1);
    // Connected before Qt's server connects its parser, so this sees each request's head before the parser does.
    connect(this, &QIODevice::readyRead, this, &GuardedConnection::Inspect);
    connect(&patience, &QTimer::timeout, this, &QObject::deleteLater);
    patience.start(LogInWithin);
}

bool GuardedConnection::EndRequest(bool hasLoggedIn) {
    const bool keepsAlive = current && current->keepsAlive;
    requestBytes = 0;
    head.clear();
    current.reset();
    loggedIn |= hasLoggedIn;
    patience.start(loggedIn ? IdleLimit : LogInWithin);
    return keepsAlive;
}

void GuardedConnection::disconnectFromHost() {
    if (requestBytes > 0 && state() == ConnectedState) {
        Refuse(400, "Malformed request.\n");
    }
    QTcpSocket::disconnectFromHost();
}

void GuardedConnection::Inspect() {
    if (state() != ConnectedState) return;
    requestBytes += bytesAvailable();
    if (requestBytes > MaxRequestBytes || bytesToWrite() > MaxUnreadBytes) {
        deleteLater();
    } else if (!current) {
        // Qt's parser reads all that has come while it reads a head, so what is waiting now is new to both.
        head += peek(bytesAvailable());
        CheckHead();
    }
}

void GuardedConnection::CheckHead() {
    const qsizetype length = HeadLength(head);
    if (!length) return;
    current = ReadHead(QByteArrayView(head).first(length));
    if (current->refusal) {
        Refuse(current->refusal, current->reason + "\n");
    } else if (current->isWebSocket) {
        const RequestHead handshake = *current;
        LeaveHttp(length);
        upgrade(*this, handshake);
    }
}

/// Takes the connection from Qt's server, which would hand it to Qt's WebSocket reader.
void GuardedConnection::LeaveHttp(qsizetype handshakeBytes) {
    // The parser may have read the first pieces of the handshake, which its transaction gives back.
    if (isTransactionStarted()) rollbackTransaction();
    skip(handshakeBytes);
    QObject::disconnect(this, QMetaMethod::fromSignal(&QIODevice::readyRead), nullptr, QMetaMethod());
    EndRequest(true);
    patience.stop();
}

/// Answers and hangs up before Qt's parser sees the request.
void GuardedConnection::Refuse(int status, const QByteArray& reason, const QByteArray& contentType) {
    requestBytes = 0;
    read(bytesAvailable());
    write(StatusLine(status) + "\r\nConnection: close\r\nContent-Type: " + contentType +
          "\r\nContent-Length: " + QByteArray::number(reason.size()) + "\r\n\r\n" + reason);
    QTcpSocket::disconnectFromHost();
}

}  // namespace nelka::local
