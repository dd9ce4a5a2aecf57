#pragma once

#include "local_server/LocalServer.h"
#include "local_server/front/MessageRate.h"
#include "local_server/front/WebSocketFrames.h"
#include "local_server/main/ArrivalClock.h"
#include "local_server/main/Backlog.h"

#include <QObject>
#include <QTimer>

#include <deque>

class QTcpSocket;

namespace nelka::local {

/// Ties one WebSocket to its session in the core, keeps it alive with pings, and paces what its client sends. It
/// reads and writes the frames on the connection itself and ends with the connection.
///
/// What waits to be sent is bounded, as a real server's outgoing queue is: a client that reads too slowly for what
/// its clan says is cut off, so that it costs the server neither memory nor time that others need.
class SocketLink : public QObject {
public:
    /// Frames that may wait for a slow reader, beyond what the connection is already sending. Enough for every
    /// member of a full clan to send a burst at once; each waits as a reference to the one copy of the message that
    /// all its readers share.
    static constexpr size_t MaxQueuedFrames = 1024;

    /// What all sockets share.
    struct Shared {
        AccountRates& rates;
        const ArrivalClock& arrivals;
        Backlog& backlog;
    };

    /// Takes a connection whose handshake has been answered with 101.
    SocketLink(LocalServer& server, QTcpSocket& connection, const QByteArray& token, const Shared& shared);
    ~SocketLink() override;

private:
    void Read();
    void Take(const WebSocketMessage& message, qint64 arrivedAt);
    void Receive(const QByteArray& frame, qint64 arrivedAt);
    void Defer(const QByteArray& frame, std::function<void()> work);
    void KeepAlive();
    void Queue(WebSocketMessage::Kind kind, const QByteArray& payload);
    void Write(WebSocketMessage::Kind kind, const QByteArray& payload);
    void Pump();
    void Send(WebSocketMessage::Kind kind, const QByteArray& payload);
    void Close(int code, const QString& reason);

    LocalServer& server;
    QTcpSocket& connection;
    AccountRates& rates;
    const ArrivalClock& arrivals;
    Backlog& backlog;
    WebSocketReader reader{LocalServer::MaxFrameBytes};
    std::optional<SocketId> id;
    QString account;
    QTimer pings;
    QTimer silence;
    /// Frames that the core has sent, for the connection to take when it can.
    std::deque<std::pair<WebSocketMessage::Kind, QByteArray>> queued;
    qint64 readAt = 0;
    bool pumping = false;  ///< a Pump() is due
    bool closing = false;
    bool closingSoon = false;  ///< a close is queued behind the replies already on their way
};

}  // namespace nelka::local
