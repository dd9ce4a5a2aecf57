#include "server/storage/UnclaimedRewards.h"

#include "platform/store/DeviceStore.h"
#include "server/NakamaManager.h"

namespace nelka {
namespace {

using Counts = UnclaimedRewards::Counts;

/// Keeps every sum and product of a count far from overflowing.
constexpr int highestCount = 1000;

Counts Stored(const QString& key) {
    return FromJsonText<Counts>(DeviceStore::Load(key, "")).value_or(Counts());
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
    server.GetStorageObjects<Counts>(object, {*this, [this](const Counts& waiting) { Receive(waiting); }},
                                     {.isPrivateData = true, .catchData = false});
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

void UnclaimedRewards::Receive(const Counts& waiting) {
    // An earlier run never heard the answer to its emptying. If the rewards are gone from the server, it did work.
    if (const Counts inTransit = Stored(TransitKey()); !Includes(waiting, inTransit)) Keep(inTransit);
    if (waiting.empty()) return;
    DeviceStore::Save(TransitKey(), ToJsonText(waiting));
    DeviceStore::SyncToDisk();
    server.WritePrivateStorageObject(object, "{}", {*this, [this] { Keep(Stored(TransitKey())); }});
}

void UnclaimedRewards::Keep(const Counts& taken) {
    Counts owed = Owed();
    for (const auto& [name, count] : taken) {
        if (count > 0 && isKnown(name)) owed[name] = int(std::min<qint64>(qint64(owed[name]) + count, highestCount));
    }
    DeviceStore::Save(storeKey, ToJsonText(owed));
    DeviceStore::DeleteKey(TransitKey());
}

}  // namespace nelka
