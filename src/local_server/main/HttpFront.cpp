/*
 * Joins the HTTP and WebSocket sides of a port to one LocalServer. Plain requests arrive through
 * handleRequest, handshakes through the callback that Listen gives its listener, and both are put
 * to the core's Handle. An ordinary status goes back over HTTP, while a 101 to a handshake hands
 * the connection to a SocketLink, which borrows the rates, arrivals and backlog held here.
 */
#include "local_server/main/HttpFront.h"

#include "engine/Failure.h"
#include "local_server/main/GuardedListener.h"
#include "local_server/main/SocketLink.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QUrlQuery>

namespace nelka::local {
namespace {

Request ToRequest(const QHttpServerRequest& request) {
    const QByteArray method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    return {method.toUpper(), request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
            request.value("Authorization"), request.body()};
}

}  // namespace

HttpFront::HttpFront(LocalServer& server) : server(server) {}

quint16 HttpFront::Listen(const QHostAddress& address, quint16 port, ConnectionCount::Limits limits) {
    auto listener = std::make_unique<GuardedListener>(
        limits,
        [this](GuardedConnection& connection, const RequestHead& handshake) { Upgrade(connection, handshake); });
    if (!listener->listen(address, port)) {
        throw Failure(QString("cannot listen on port %1: %2").arg(port).arg(listener->errorString()));
    }
    const quint16 boundPort = listener->serverPort();
    // Bound only once it listens; the server owns the listener from here on, while after a failed
    // listen the unique_ptr still frees it.
    bind(listener.release());
    return boundPort;
}

void HttpFront::Upgrade(GuardedConnection& connection, const RequestHead& handshake) {
    const Response response = server.Handle({"GET", handshake.target, handshake.authorization, {}});
    if (response.status == 0) {
        connection.abort();
    } else if (response.status != 101) {
        connection.Refuse(response.status, response.body, response.contentType);
    } else {
        connection.write(
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Accept: " +
            AcceptKey(handshake.webSocketKey) + "\r\n\r\n");
        const QUrlQuery query(QUrl::fromEncoded(handshake.target).query());
        const QByteArray token = query.queryItemValue("token", QUrl::FullyDecoded).toUtf8();
        // The link makes itself a child of the connection and is deleted with it. It comes after
        // the 101 is written, since its constructor may already send a close frame.
        new SocketLink(server, connection, token, {rates, arrivals, backlog});
    }
}

bool HttpFront::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    auto* connection = static_cast<GuardedConnection*>(socket);
    const Response response = server.Handle(ToRequest(request));
    // Asked before the reply is built, because the result decides whether the reply carries
    // "Connection: close".
    const bool keepsAlive = connection->EndRequest(response.signedIn);
    // No handshake was read on this path, so a 101 from the core goes out as 400.
    const auto status = QHttpServerResponder::StatusCode(response.status == 101 ? 400 : response.status);
    QHttpServerResponder responder = makeResponder(request, socket);
    if (keepsAlive) {
        responder.write(response.body, {{"Content-Type", response.contentType}}, status);
    } else {
        responder.write(response.body, {{"Content-Type", response.contentType}, {"Connection", "close"}}, status);
    }
    // Sent at once, because a client that half-closes after its request would make Qt drop a reply still waiting.
    connection->flush();
    if (!keepsAlive) connection->disconnectFromHost();
    return true;
}

}  // namespace nelka::local
