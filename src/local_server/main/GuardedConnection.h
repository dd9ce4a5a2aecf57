#pragma once

#include "local_server/front/HttpFraming.h"

#include <QTcpSocket>
#include <QTimer>

#include <functional>
#include <optional>

namespace nelka::local {

/// An HTTP connection that cannot hold the server up. Qt's server would buffer a request of any size and wait for it
/// for ever, and reads an ambiguous request in its own way; this hangs up on one that is far too large, or that does
/// not arrive, and refuses one whose framing could be read two ways before Qt reads it. A WebSocket handshake never
/// reaches Qt's server either: the connection leaves it and becomes the socket's.
class GuardedConnection : public QTcpSocket {
public:
    /// Called with a connection that has just left Qt's server, its handshake read and the rest still to come.
    using Upgrade = std::function<void(GuardedConnection& connection, const RequestHead& handshake)>;

    GuardedConnection(qintptr descriptor, Upgrade upgrade, QObject* parent);

    /// A whole request has arrived and is being answered: the limits start again. A connection whose requests have
    /// not logged in yet has less patience. False when the connection is to close after this answer.
    bool EndRequest(bool loggedIn);

    /// Answers with an error and hangs up, reading nothing more.
    void Refuse(int status, const QByteArray& reason, const QByteArray& contentType = "text/plain");

    /// Qt's server hangs up on malformed HTTP without a word; this says 400 first.
    void disconnectFromHost() override;

private:
    void Inspect();
    void CheckHead();
    void LeaveHttp(qsizetype handshakeBytes);

    Upgrade upgrade;
    QTimer patience;
    qint64 requestBytes = 0;
    bool loggedIn = false;
    QByteArray head;                     ///< the current request's header block as far as it has come
    std::optional<RequestHead> current;  ///< once that block is whole
};

}  // namespace nelka::local
