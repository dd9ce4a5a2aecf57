#include "local_server/main/HttpFront.h"

#include "engine/Failure.h"
#include "local_server/main/GuardedConnection.h"
#include "local_server/main/SocketLink.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QWebSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace nelka::local {
namespace {

QString PeerOf(qintptr descriptor) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address)).toString();
}

/// Takes each connection, or hangs up on it at once when its address, or everyone, has too many open. A connection
/// past a limit is still accepted, so that it never waits in the queue for a place that it would hold up for others.
class GuardedListener : public QTcpServer {
public:
    explicit GuardedListener(ConnectionCount::Limits limits) : count(limits) {}

private:
    void incomingConnection(qintptr descriptor) override {
        const QString peer = PeerOf(descriptor);
        if (!count.Admit(peer)) {
            ::close(int(descriptor));
            return;
        }
        auto* connection = new GuardedConnection(descriptor, this);
        connect(connection, &QObject::destroyed, this, [this, peer] { count.Release(peer); });
        addPendingConnection(connection);
    }

    ConnectionCount count;
};

Request ToRequest(const QHttpServerRequest& request) {
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return {method.toUpper(), request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
            request.value("Authorization"), request.body()};
}

}  // namespace

HttpFront::HttpFront(LocalServer& server) : server(server) {
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
        while (std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection()) {
            new SocketLink(this->server, std::move(socket), this);
        }
    });
}

quint16 HttpFront::Listen(const QHostAddress& address, quint16 port, ConnectionCount::Limits limits) {
    auto listener = std::make_unique<GuardedListener>(limits);
    if (!listener->listen(address, port)) {
        throw Failure(QString("cannot listen on port %1: %2").arg(port).arg(listener->errorString()));
    }
    const quint16 boundPort = listener->serverPort();
    bind(listener.release());
    return boundPort;
}

/// For a WebSocket handshake, true lets it go ahead.
bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto* connection = static_cast<GuardedConnection*>(socket);
    const bool isHandshake = request.value("Upgrade").toLower() == "websocket";
    const Response response = server.Handle(ToRequest(request));
    if (isHandshake && response.status == 101) {
        connection->StopGuarding();
        return true;
    }
    const bool loggedIn = !request.value("Authorization").isEmpty() && response.status != 401;
    const bool keepsAlive = connection->EndRequest(loggedIn) && !isHandshake;
    const auto status = QHttpServerResponder::StatusCode(response.status == 101 ? 400 : response.status);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (keepsAlive) {
        responder.write(response.body, {{"Content-Type", response.contentType}}, status);
    } else {
        responder.write(response.body, {{"Content-Type", response.contentType}, {"Connection", "close"}}, status);
    }
    // Sent at once, because a client that half-closes after its request would make Qt drop a reply still waiting.
    connection->flush();
    if (!keepsAlive && !isHandshake) connection->disconnectFromHost();
    return !isHandshake;
}

}  // namespace nelka::local
