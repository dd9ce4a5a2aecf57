/*
 * Admit counts a connection in and Release counts it out, so each admitted one needs exactly one
 * Release.
 */
#include "local_server/front/ConnectionCount.h"

namespace nelka::local {

bool ConnectionCount::Admit(const QString& peer) {
    int& fromPeer = perPeer[peer];
    if (inAll >= limits.inAll || fromPeer >= limits.perPeer) {
        // The lookup above inserted a zero entry; refused addresses must not pile up.
        if (fromPeer == 0) perPeer.erase(peer);
        return false;
    }
    ++fromPeer;
    ++inAll;
    return true;
}

void ConnectionCount::Release(const QString& peer) {
    const auto found = perPeer.find(peer);
    if (found == perPeer.end()) return;
    --inAll;
    if (--found->second == 0) perPeer.erase(found);
}

}  // namespace nelka::local
