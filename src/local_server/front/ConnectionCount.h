#pragma once

#include <QString>

#include <map>

namespace nelka::local {

/// Counts the open connections in all and from each address, so that no one address, and no crowd of them, can take
/// every descriptor the server has: each one is a file, and without a free one the server answers nobody.
class ConnectionCount {
public:
    struct Limits {
        int inAll = 4096;
        int perPeer = 64;
    };

    explicit ConnectionCount(Limits limits) : limits(limits) {}

    /// Counts a new connection from `peer`, or says no when it would pass a limit.
    bool Admit(const QString& peer);
    void Release(const QString& peer);

private:
    Limits limits;
    std::map<QString, int> perPeer;
    int inAll = 0;
};

}  // namespace nelka::local
