#pragma once

#include "platform/net/NetworkTransport.h"

namespace nelka {

namespace local {
class LocalServer;
}

/// The transport of a game that carries its own server: what is meant for the game server is handed over in process
/// and opens no port. Only addresses elsewhere go to the network.
class EmbeddedTransport : public NetworkTransport {
public:
    /// The server must outlive the transport and its sockets.
    explicit EmbeddedTransport(local::LocalServer& server);

    std::unique_ptr<Socket> OpenSocket(const QString& target) override;

private:
    class Answered;

    std::unique_ptr<Exchange> Begin(const HttpRequest& request) override;

    local::LocalServer& server;
};

}  // namespace nelka
