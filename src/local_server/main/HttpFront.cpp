#include "local_server/main/HttpFront.h"

#include "engine/Failure.h"
#include "local_server/main/GuardedConnection.h"
#include "local_server/main/SocketLink.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QWebSocket>

namespace nelka::local {
namespace {

class GuardedListener : public QTcpServer {
    void incomingConnection(qintptr descriptor) override {
        addPendingConnection(new GuardedConnection(descriptor, this));
    }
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

quint16 HttpFront::Listen(const QHostAddress& address, quint16 port) {
    auto listener = std::make_unique<GuardedListener>();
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
    const bool keepsAlive = connection->EndRequest() && !isHandshake;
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
