#pragma once

#include "local_server/front/ConnectionCount.h"
#include "local_server/main/GuardedConnection.h"

#include <QTcpServer>
#include <QTimer>

namespace nelka::local {

/// Takes each connection, or hangs up on it at once when its address, or everyone, has too many open. A connection
/// past a limit is still accepted, so that it never waits in the queue for a place that it would hold up for others.
///
/// Qt's accept loop tries again at once when the descriptors have run out, spinning a core for as long as a client
/// waits. So then accepting pauses instead, and at each look a spare descriptor lets the waiting clients in, only to
/// close on them: they hear at once, not after their own time-out.
class GuardedListener : public QTcpServer {
public:
    GuardedListener(ConnectionCount::Limits limits, GuardedConnection::Upgrade upgrade);
    ~GuardedListener() override;

private:
    void incomingConnection(qintptr descriptor) override;
    void MindDescriptors();
    void TurnAwayWaiting();

    ConnectionCount count;
    std::shared_ptr<UnreadInput> unread;
    GuardedConnection::Upgrade upgrade;
    QTimer looks;
    int spare = -1;
    bool paused = false;
};

}  // namespace nelka::local
