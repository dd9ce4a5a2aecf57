#include "local_server/main/GuardedConnection.h"

#include "local_server/LocalServer.h"

namespace nelka::local {
namespace {

/// Well above the core's own limit, so that a body just over that one still gets a proper error reply.
constexpr qint64 MaxRequestBytes = 8 * LocalServer::MaxBodyBytes;
/// Replies pile up like this only when a client keeps asking and does not read.
constexpr qint64 MaxUnreadBytes = 64 * 1024 * 1024;
constexpr std::chrono::seconds IdleLimit{120};

}  // namespace

GuardedConnection::GuardedConnection(qintptr descriptor, QObject* parent) : QTcpSocket(parent) {
    setSocketDescriptor(descriptor);
    setSocketOption(LowDelayOption, 1);
    counting = connect(this, &QIODevice::readyRead, this, &GuardedConnection::CountBytes);
    connect(&patience, &QTimer::timeout, this, &QObject::deleteLater);
    patience.start(IdleLimit);
}

void GuardedConnection::NoteRequest() {
    requestBytes = 0;
    patience.start();
}

void GuardedConnection::StopGuarding() {
    requestBytes = 0;
    disconnect(counting);
    patience.stop();
}

void GuardedConnection::disconnectFromHost() {
    if (std::exchange(requestBytes, 0) > 0 && state() == ConnectedState) {
        write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    }
    QTcpSocket::disconnectFromHost();
}

void GuardedConnection::CountBytes() {
    requestBytes += bytesAvailable();
    if (requestBytes > MaxRequestBytes || bytesToWrite() > MaxUnreadBytes) deleteLater();
}

}  // namespace nelka::local
