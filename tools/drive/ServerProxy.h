#pragma once

#include <QTcpServer>
#include <QUrl>
#include <set>

#include "local_server/Steering.h"

namespace nelka::drive {

/// Stands between the game and a server given with --server, so that a script steers that one as it steers the local
/// server: it logs the requests by the same ids, fails or delays those that it is told to, and cuts every connection
/// while the server is down. Once a socket is open, its frames pass untouched.
class ServerProxy {
public:
    explicit ServerProxy(QUrl server);
    ~ServerProxy();

    /// The address to give the game in place of the server's.
    QUrl Address() const;
    local::Steering& Steer() { return steering; }
    void SetDown(bool down);

private:
    class Link;

    QUrl server;
    std::set<Link*> links;  ///< before the listener, whose children they are, so that they can leave it when it goes
    QTcpServer listener;
    local::Steering steering;
    bool isDown = false;
};

}  // namespace nelka::drive
