#include "server/Relay.h"

#include <QTcpSocket>

namespace nelka {

QUrl Relay::Resume() {
    if (!listener.isListening()) {
        listener.listen(QHostAddress::LocalHost, port);
        port = listener.serverPort();
        QObject::connect(&listener, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = listener.nextPendingConnection()) Pass(client);
        });
    }
    return QUrl(QString("http://127.0.0.1:%1").arg(port));
}

void Relay::Stop() {
    listener.disconnect();
    listener.close();
    for (QTcpSocket* socket : listener.findChildren<QTcpSocket*>()) socket->abort();
    qDeleteAll(listener.findChildren<QTcpSocket*>());
}

/// Both ends are children of the listener, so that Stop finds them; each ends when the other does. What the client
/// sends before the server has answered the connection waits in the client's socket.
void Relay::Pass(QTcpSocket* client) {
    auto* upstream = new QTcpSocket(&listener);
    client->setParent(&listener);
    const auto pipe = [](QTcpSocket* from, QTcpSocket* to) {
        QObject::connect(from, &QTcpSocket::readyRead, to, [from, to] {
            if (to->state() == QAbstractSocket::ConnectedState) to->write(from->readAll());
        });
        QObject::connect(from, &QTcpSocket::disconnected, to, [to] { to->disconnectFromHost(); });
    };
    pipe(client, upstream);
    pipe(upstream, client);
    QObject::connect(upstream, &QTcpSocket::connected, client,
                     [client, upstream] { upstream->write(client->readAll()); });
    QObject::connect(upstream, &QTcpSocket::errorOccurred, client, [client] { client->abort(); });
    upstream->connectToHost(server.host(), quint16(server.port(80)));
}

}  // namespace nelka
