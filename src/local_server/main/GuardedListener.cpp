#include "local_server/main/GuardedListener.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nelka::local {
namespace {

constexpr std::chrono::milliseconds LookEvery{100};

QString PeerOf(qintptr descriptor) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getpeername(int(descriptor), reinterpret_cast<sockaddr*>(&address), &size) != 0) return {};
    return QHostAddress(reinterpret_cast<const sockaddr*>(&address)).toString();
}

int OpenSpare() {
    return open("/dev/null", O_RDONLY | O_CLOEXEC);
}

}  // namespace

GuardedListener::GuardedListener(ConnectionCount::Limits limits, GuardedConnection::Upgrade upgrade)
    : count(limits), unread(std::make_shared<UnreadInput>()), upgrade(std::move(upgrade)), spare(OpenSpare()) {
    connect(this, &QTcpServer::newConnection, this, &GuardedListener::MindDescriptors);
    connect(&looks, &QTimer::timeout, this, &GuardedListener::MindDescriptors);
    // An accept that finds no descriptor free pauses Qt's accepting by itself; the next look takes it up again.
    connect(this, &QTcpServer::acceptError, this, [this] { paused = true; });
    looks.start(LookEvery);
}

GuardedListener::~GuardedListener() {
    if (spare >= 0) ::close(spare);
}

void GuardedListener::incomingConnection(qintptr descriptor) {
    const QString peer = PeerOf(descriptor);
    if (!count.Admit(peer)) {
        ::close(int(descriptor));
        return;
    }
    auto* connection = new GuardedConnection(descriptor, peer, unread, upgrade, this);
    connect(connection, &QObject::destroyed, this, [this, peer] { count.Release(peer); });
    addPendingConnection(connection);
}

/// Pauses accepting while no descriptor is free, and takes it up again once one is.
void GuardedListener::MindDescriptors() {
    if (const int probe = fcntl(spare, F_DUPFD_CLOEXEC, 0); probe >= 0) {
        ::close(probe);
        if (std::exchange(paused, false)) resumeAccepting();
        return;
    }
    if (!std::exchange(paused, true)) pauseAccepting();
    TurnAwayWaiting();
}

/// Nobody waiting could be served before a descriptor is free, and by then a client would rather have tried again.
void GuardedListener::TurnAwayWaiting() {
    ::close(spare);
    while (true) {
        const int waiting = accept4(int(socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC);
        if (waiting < 0) break;
        ::close(waiting);
    }
    spare = OpenSpare();
}

}  // namespace nelka::local
