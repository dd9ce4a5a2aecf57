/*
 * Passes each counter access straight to the synced save or the device store, as `store` says, and
 * each flag access to the device store. Nothing is cached, so two objects with one key agree.
 */
#include "core/startup/StoredCounter.h"

#include "server/save/PimloSave.h"

namespace nelka {

int StoredCounter::Get() const {
    return store == Synced ? PimloSave::Load(key, fallback) : DeviceStore::Load(key, fallback);
}

void StoredCounter::Set(int value) {
    store == Synced ? PimloSave::Save(key, value) : DeviceStore::Save(key, value);
}

int StoredCounter::Take() {
    const int value = Get();
    Set(0);
    return value;
}

bool StoredFlag::Get() const {
    return DeviceStore::Load(key, fallback);
}

void StoredFlag::Set(bool value) {
    DeviceStore::Save(key, value);
}

}  // namespace nelka
