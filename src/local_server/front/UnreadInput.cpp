/*
 * Adds each signed change to its address's total, even one that breaks the cap, and forgets totals
 * that reach zero.
 */
#include "local_server/front/UnreadInput.h"

namespace nelka::local {

bool UnreadInput::Change(const QString& peer, qint64 change) {
    const auto [found, _] = held.try_emplace(peer, 0);
    found->second += change;
    const bool withinCap = found->second <= MaxPerPeer;
    if (found->second <= 0) held.erase(found);
    return withinCap;
}

}  // namespace nelka::local
