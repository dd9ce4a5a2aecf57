#include "server/save/PimloSave.h"

#include "engine/Loop.h"
#include "server/save/SavePatch.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

constexpr double secondsBetweenRecords = 120;
const QString autoSaveKey = "PIMLOSAVE-AUTO-SAVE";

}  // namespace

PimloSave::PimloSave() {
    LoadCachedData();
    Loop::Current().quitting.Add(*this, &PimloSave::saveCachedData);
    Loop::Current().focusChanged.Add(*this, [this](bool hasFocus) {
        if (!hasFocus) saveCachedData();
    });
    AutoSaveCachedData();
}

void PimloSave::Patch() {
    try {
        PatchSavedValues();
    } catch (const Failure& failure) {
        BIManager::GameAnalyticsError("PatchError=" + failure.Reason());
    }
}

void PimloSave::LoadCachedData() {
    cachedData = DeviceStore::Load(cachedDataKey, Values());
    for (auto& [key, value] : cachedData) {
        // After a crash the record is older than the key's own entry.
        if (const Json* entry = DeviceStore::Find(key)) value = *entry;
        recordedKeys.insert(key);
    }
}

void PimloSave::saveCachedData() {
    if (isRestoring) return;
    DeviceStore::Save(cachedDataKey, cachedData);
    const auto keys = std::views::keys(cachedData);
    recordedKeys = {keys.begin(), keys.end()};
}

Task PimloSave::AutoSaveCachedData() {
    while (true) {
        co_await Seconds(secondsBetweenRecords);
        saveCachedData();
    }
}

const Json* PimloSave::Find(const QString& key) {
    PimloSave* layer = Instance();
    if (!layer) return DeviceStore::Find(key);
    if (const auto cached = layer->cachedData.find(key); cached != layer->cachedData.end()) return &cached->second;
    const Json* entry = DeviceStore::Find(key);
    return entry ? &(layer->cachedData[key] = *entry) : nullptr;
}

void PimloSave::Put(const QString& key, Json value) {
    DeviceStore::Put(key, value);
    CacheData(key, std::move(value));
    // Only the record tells which keys are synced: one that it lacked after a crash would be missing from the upload.
    if (PimloSave* layer = Instance(); layer && !layer->recordedKeys.contains(key)) layer->saveCachedData();
}

void PimloSave::CacheData(const QString& key, Json value) {
    if (PimloSave* layer = Instance()) layer->cachedData[key] = std::move(value);
}

void PimloSave::DeleteKey(const QString& key) {
    DeviceStore::DeleteKey(key);
    // Left in the record, the key would be back after a crash.
    if (PimloSave* layer = Instance(); layer && layer->cachedData.erase(key) > 0) layer->saveCachedData();
}

bool PimloSave::AutoSave() {
    return Load(autoSaveKey, false);
}

void PimloSave::SetAutoSave(bool on) {
    Save(autoSaveKey, on);
}

}  // namespace nelka
