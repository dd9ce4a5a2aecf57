#include "local_server/main/GuardedConnection.h"

#include "local_server/LocalServer.h"

namespace nelka::local {
namespace {

/// Well above the core's own limit, so that a body just over that one still gets a proper error reply.
constexpr qint64 MaxRequestBytes = 8 * LocalServer::MaxBodyBytes;
constexpr std::chrono::seconds IdleLimit{120};

}  // namespace

GuardedConnection::GuardedConnection(qintptr descriptor, QObject* parent) : QTcpSocket(parent) {
    setSocketDescriptor(descriptor);
    setSocketOption(LowDelayOption, 1);
    setReadBufferSize(MaxRequestBytes);
    counting = connect(this, &QIODevice::readyRead, this, &GuardedConnection::CountBytes);
    connect(&patience, &QTimer::timeout, this, &QObject::deleteLater);
    patience.start(IdleLimit);
}

void GuardedConnection::NoteRequest() {
    requestBytes = 0;
    patience.start();
}

void GuardedConnection::StopGuarding() {
    disconnect(counting);
    patience.stop();
}

void GuardedConnection::CountBytes() {
    requestBytes += bytesAvailable();
    if (requestBytes > MaxRequestBytes) deleteLater();
}

}  // namespace nelka::local
