#pragma once

#include <map>

#include "engine/Owner.h"
#include "server/storage/StorageRead.h"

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

    /// Rewards taken from the server's object, from their emptying until its answer has been heard. The emptying
    /// leaves the token in the object, which is how a later read tells whether it was done.
    struct Taking {
        QString claim;
        Counts counts;
    };

private:
    void Receive(const StoredValue& stored);
    std::optional<Taking> Taken() const;
    static bool WasEmptied(const Taking& taking, const Json& object);
    /// Owes the player what was taken if the emptying was done, and forgets the taking either way.
    void Settle(const Taking& taking, bool emptied);
    void Keep(const Counts& taken);
    QString TransitKey() const { return storeKey + "-IN-TRANSIT"; }

    NakamaManager& server;
    const StorageKey object;
    const QString storeKey;
    const std::function<bool(const QString&)> isKnown;
};

NELKA_RECORD(UnclaimedRewards::Taking, claim, counts)

}  // namespace nelka
