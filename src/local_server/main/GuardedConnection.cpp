#include "local_server/main/GuardedConnection.h"

#include "local_server/LocalServer.h"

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
    return status == 501 ? "HTTP/1.1 501 Not Implemented" : "HTTP/1.1 400 Bad Request";
}

}  // namespace

GuardedConnection::GuardedConnection(qintptr descriptor, QObject* parent) : QTcpSocket(parent) {
    setSocketDescriptor(descriptor);
    setSocketOption(LowDelayOption, 1);
    // Connected before Qt's server connects its parser, so this sees each request's head before the parser does.
    inspecting = connect(this, &QIODevice::readyRead, this, &GuardedConnection::Inspect);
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

void GuardedConnection::StopGuarding() {
    EndRequest(true);
    disconnect(inspecting);
    patience.stop();
}

void GuardedConnection::disconnectFromHost() {
    if (requestBytes > 0 && state() == ConnectedState) {
        Refuse(400, "Malformed request.");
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
    if (const qsizetype length = HeadLength(head)) {
        current = ReadHead(QByteArrayView(head).first(length));
        if (current->refusal) Refuse(current->refusal, current->reason);
    }
}

/// Answers and hangs up before Qt's parser sees the request.
void GuardedConnection::Refuse(int status, const QByteArray& reason) {
    requestBytes = 0;
    read(bytesAvailable());
    write(StatusLine(status) + "\r\nConnection: close\r\nContent-Type: text/plain\r\nContent-Length: " +
          QByteArray::number(reason.size() + 1) + "\r\n\r\n" + reason + "\n");
    QTcpSocket::disconnectFromHost();
}

}  // namespace nelka::local
