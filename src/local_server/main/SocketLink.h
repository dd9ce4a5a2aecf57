#pragma once

#include "local_server/LocalServer.h"
#include "local_server/front/MessageRate.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QWebSocket;

namespace nelka::local {

/// Ties one WebSocket to its session in the core and keeps it alive with pings. Deletes itself when the socket ends.
class SocketLink : public QObject {
public:
    SocketLink(LocalServer& server, std::unique_ptr<QWebSocket> socket, QObject* parent);
    ~SocketLink() override;

private:
    void Receive(const QByteArray& frame);
    void KeepAlive();
    void Close(int code, const QString& reason);

    LocalServer& server;
    std::unique_ptr<QWebSocket> socket;
    std::optional<SocketId> id;
    QTimer pings;
    QTimer silence;
    MessageRate rate;
    QElapsedTimer sinceOpened;
};

}  // namespace nelka::local
