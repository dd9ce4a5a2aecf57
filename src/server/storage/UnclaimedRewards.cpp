#include "server/storage/UnclaimedRewards.h"

#include "platform/store/DeviceStore.h"
#include "server/ClaimToken.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

using Counts = UnclaimedRewards::Counts;

/// Keeps every sum and product of a count far from overflowing.
constexpr int highestCount = 1000;

/// The member in which an emptied object names the emptying that left it. The server keeps it when it adds rewards,
/// so the token still tells, after any number of them, whether that emptying was done.
const char* const claimMember = "claim";

Counts Stored(const QString& key) {
    return FromJsonText<Counts>(DeviceStore::Load(key, "")).value_or(Counts());
}

/// The rewards that an object holds; members that are no count, such as the claim, are none.
Counts CountsIn(const Json& object) {
    Counts counts;
    for (const auto& [name, member] : object.items()) {
        if (const std::optional<int> count = FromJson<int>(member)) counts[QString::fromStdString(name)] = *count;
    }
    return counts;
}

bool Includes(const Counts& whole, const Counts& part) {
    return std::ranges::all_of(
        part, [&](const auto& entry) { return whole.contains(entry.first) && whole.at(entry.first) >= entry.second; });
}

}  // namespace

UnclaimedRewards::UnclaimedRewards(NakamaManager& server, StorageKey object, QString storeKey,
                                   std::function<bool(const QString&)> isKnown)
    : server(server), object(std::move(object)), storeKey(std::move(storeKey)), isKnown(std::move(isKnown)) {}

void UnclaimedRewards::Collect() {
    server.ReadPrivateStorageVersion(object, {*this, [this](const StoredValue& stored) { Receive(stored); }});
}

Counts UnclaimedRewards::Owed() const {
    return Stored(storeKey);
}

void UnclaimedRewards::Remove(const QString& name, int times) {
    Counts owed = Owed();
    if (owed[name] > times) {
        owed[name] -= times;
    } else {
        owed.erase(name);
    }
    DeviceStore::Save(storeKey, ToJsonText(owed));
}

void UnclaimedRewards::Receive(const StoredValue& stored) {
    if (const std::optional<Taking> taking = Taken()) Settle(*taking, WasEmptied(*taking, stored.value));
    const Counts waiting = CountsIn(stored.value);
    if (waiting.empty()) return;
    const Taking taking{ClaimToken::Fresh(), waiting};
    DeviceStore::Save(TransitKey(), ToJsonText(taking));
    DeviceStore::SyncToDisk();
    // Named by its version, the object is emptied only if the server has added nothing since it was read.
    const QString emptied = ToJsonText(Json{{claimMember, taking.claim}});
    server.WritePrivateStorageObject(object, emptied, {*this, [this, taking] { Settle(taking, true); }}, 10,
                                     stored.version);
}

std::optional<UnclaimedRewards::Taking> UnclaimedRewards::Taken() const {
    const QString text = DeviceStore::Load(TransitKey(), "");
    if (text.isEmpty()) return std::nullopt;
    Taking taking = FromJsonText<Taking>(text).value_or(Taking());
    // An earlier version of the game kept the bare counts.
    if (taking.claim.isEmpty()) taking.counts = Stored(TransitKey());
    return taking;
}

bool UnclaimedRewards::WasEmptied(const Taking& taking, const Json& object) {
    // Without a token, only the rewards that are gone from the server tell; the same rewards owed anew look unsent.
    if (taking.claim.isEmpty()) return !Includes(CountsIn(object), taking.counts);
    return FromJson<QString>(Member(object, claimMember)) == taking.claim;
}

void UnclaimedRewards::Settle(const Taking& taking, bool emptied) {
    if (emptied) Keep(taking.counts);
    DeviceStore::DeleteKey(TransitKey());
}

void UnclaimedRewards::Keep(const Counts& taken) {
    Counts owed = Owed();
    for (const auto& [name, count] : taken) {
        if (count > 0 && isKnown(name)) owed[name] = int(std::min<qint64>(qint64(owed[name]) + count, highestCount));
    }
    DeviceStore::Save(storeKey, ToJsonText(owed));
}

}  // namespace nelka
