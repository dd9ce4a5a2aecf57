#pragma once

#include <map>

#include "engine/Owner.h"
#include "server/storage/Collections.h"

namespace nelka {

class NakamaManager;

/// Rank rewards that the server has left for the player. They move from a storage object to the device, and wait
/// there until they are claimed.
class UnclaimedRewards : public Owner {
public:
    /// A reward's name, and how many times it is owed.
    using Counts = std::map<QString, int>;

    /// Names that `isKnown` refuses are dropped as they arrive.
    UnclaimedRewards(NakamaManager& server, StorageKey object, QString storeKey,
                     std::function<bool(const QString&)> isKnown);

    /// Takes what the server holds and empties its object. After a failure the next call takes up what was left.
    void Collect();
    Counts Owed() const;
    /// Strikes off so many, and keeps any that have arrived since they were offered.
    void Remove(const QString& name, int times = std::numeric_limits<int>::max());

private:
    void Receive(const Counts& waiting);
    void Keep(const Counts& taken);
    QString TransitKey() const { return storeKey + "-IN-TRANSIT"; }

    NakamaManager& server;
    const StorageKey object;
    const QString storeKey;
    const std::function<bool(const QString&)> isKnown;
};

}  // namespace nelka
