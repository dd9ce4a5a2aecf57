#pragma once

#include "local_server/LocalServer.h"
#include "local_server/front/ConnectionCount.h"
#include "local_server/front/MessageRate.h"
#include "local_server/main/ArrivalClock.h"
#include "local_server/main/Backlog.h"
#include "local_server/main/GuardedConnection.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

namespace nelka::local {

/// Puts the server's core behind a TCP port.
class HttpFront : public QAbstractHttpServer {
public:
    explicit HttpFront(LocalServer& server);

    /// Returns the port, which the system picks when 0 is asked for. Throws a Failure when it cannot be had.
    quint16 Listen(const QHostAddress& address, quint16 port, ConnectionCount::Limits limits);

private:
    /// Answers a WebSocket handshake, which Qt's server never sees, and opens the socket when it is let in.
    void Upgrade(GuardedConnection& connection, const RequestHead& handshake);
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest&, QTcpSocket*) override {}

    LocalServer& server;
    AccountRates rates;
    ArrivalClock arrivals;
    Backlog backlog;
};

}  // namespace nelka::local
