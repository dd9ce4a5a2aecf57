#pragma once

#include <QTcpServer>
#include <QUrl>

namespace nelka {

/// Passes loopback connections on to a server that a test cannot stop, such as a Nakama: stopping the relay cuts
/// every connection and refuses new ones, as an outage would, and resuming listens on the same port again.
class Relay {
public:
    explicit Relay(QUrl server) : server(std::move(server)) {}
    ~Relay() { Stop(); }

    /// The address to use in place of the server's.
    QUrl Resume();
    void Stop();

private:
    void Pass(QTcpSocket* client);

    QUrl server;
    QTcpServer listener;
    quint16 port = 0;
};

}  // namespace nelka
