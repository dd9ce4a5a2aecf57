#pragma once

#include "local_server/LocalServer.h"
#include "local_server/front/MessageRate.h"
#include "local_server/front/WebSocketFrames.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace nelka::local {

/// Ties one WebSocket to its session in the core, keeps it alive with pings, and paces what its client sends. It
/// reads and writes the frames on the connection itself and ends with the connection.
class SocketLink : public QObject {
public:
    /// Takes a connection whose handshake has been answered with 101.
    SocketLink(LocalServer& server, QTcpSocket& connection, const QByteArray& token);
    ~SocketLink() override;

private:
    void Read();
    void Take(const WebSocketMessage& message);
    void Receive(const QByteArray& frame);
    void KeepAlive();
    void Send(WebSocketMessage::Kind kind, const QByteArray& payload);
    void Close(int code, const QString& reason);

    LocalServer& server;
    QTcpSocket& connection;
    WebSocketReader reader{LocalServer::MaxFrameBytes};
    std::optional<SocketId> id;
    QTimer pings;
    QTimer silence;
    MessageRate rate;
    QElapsedTimer sinceOpened;
    bool closing = false;
    bool closingSoon = false;  ///< a close is queued behind the replies already on their way
};

}  // namespace nelka::local
