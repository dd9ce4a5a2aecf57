#pragma once

#include <QString>

#include <map>

namespace nelka::local {

/// What each address has sent of requests that are not whole yet. The server holds those bytes until the request is
/// whole, so a crowd of connections from one address that never finish their requests could take its memory: past a
/// cap, the connection that would add more is cut off instead.
class UnreadInput {
public:
    /// Two of the largest requests, each on a connection of its own.
    static constexpr qint64 MaxPerPeer = 4 * 1024 * 1024;

    /// Changes what `peer` holds by `change`, and says whether that stays within the cap.
    bool Change(const QString& peer, qint64 change);

private:
    std::map<QString, qint64> held;
};

}  // namespace nelka::local
