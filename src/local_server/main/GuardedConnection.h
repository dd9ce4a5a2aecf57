#pragma once

#include "local_server/front/RequestStream.h"
#include "local_server/front/UnreadInput.h"

#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace nelka::local {

/// An HTTP connection that cannot hold the server up. Qt's server would buffer a request of any size and wait for it
/// for ever, and reads an ambiguous request in its own way; this hangs up on one that is far too large, or that does
/// not arrive, and refuses one whose framing could be read two ways before Qt reads it. A WebSocket handshake never
/// reaches Qt's server either: the connection leaves it and becomes the socket's.
class GuardedConnection : public QTcpSocket {
public:
    /// Called with a connection that has just left Qt's server, its handshake read and the rest still to come.
    using Upgrade = std::function<void(GuardedConnection& connection, const RequestHead& handshake)>;

    /// `unread` is shared by the connections of all addresses, and counts what each holds of unfinished requests.
    GuardedConnection(qintptr descriptor, const QString& peer, std::shared_ptr<UnreadInput> unread, Upgrade upgrade,
                      QObject* parent);
    ~GuardedConnection() override;

    /// A whole request has arrived and is being answered: the limits start again. A connection whose requests have
    /// not logged in yet has less patience. False when the connection is to close after this answer.
    bool EndRequest(bool loggedIn);

    /// Answers with an error and hangs up, reading nothing more.
    void Refuse(int status, const QByteArray& reason, const QByteArray& contentType = "text/plain");

    /// Qt's server hangs up on malformed HTTP without a word; this says 400 first.
    void disconnectFromHost() override;

private:
    void Inspect();
    bool Follow(const RequestHead& head);
    void CountUnread();
    void LeaveHttp();
    void Linger();

    QString peer;
    std::shared_ptr<UnreadInput> unread;
    Upgrade upgrade;
    QTimer patience;
    RequestStream stream;
    std::deque<RequestHead> unanswered;  ///< heads whose requests Qt's server has yet to answer, oldest first
    qint64 received = 0;                 ///< bytes since the connection opened
    qint64 counted = 0;                  ///< of `unread`, this connection's share
    bool loggedIn = false;
    bool closing = false;    ///< refused, or to close after the answer under way
    bool speaksHttp = true;  ///< until it becomes a WebSocket
};

}  // namespace nelka::local
