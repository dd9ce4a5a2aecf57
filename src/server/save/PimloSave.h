#pragma once

#include <map>
#include <set>

#include "core/IService.h"
#include "core/time/Backoff.h"
#include "engine/Task.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

struct PlayerProgressData;

/// The store of the values that follow the player to another device: whole numbers, flags, texts, dates and
/// enumerations (a record is kept as JSON text). Each goes to the device store under its own key and into the cache,
/// which is what the server gets as the player's progress copy. While no save layer exists, there is no cache.
///
/// The two stores share one key space: a synced value is also the device store's entry of its key. A read here of a
/// key that the cache lacks and the device store has (one that an earlier version kept on the device alone) moves it
/// into the cache, and so into the progress copy and the next record: such values follow the player from then on. A
/// write or deletion through DeviceStore of a key that the cache holds is seen here only from the next start, when
/// the device's entries overlay the record. So a synced key is written through PimloSave alone, and a key that stays
/// on the device is read through DeviceStore, never through PimloSave.
class PimloSave : public IService, public TypedAccess<PimloSave>, public SingleInstance<PimloSave> {
public:
    using Values = std::map<QString, Json>;
    static inline const QString cachedDataKey = "PIMLO-SAVE-CACHED-DATA-KEY";

    /// Reads the cache of the last run, before any other service can touch a synced value.
    PimloSave();
    /// Migrates the values of earlier versions. A failure is reported, and the next start tries again.
    void Patch();

    using TypedAccess::Load;
    /// The fallback for an absent key joins the cache, and so the progress copy, but not the device store.
    template <class T>
    static T Load(const QString& key, const T& fallback) {
        if (!KeyExists(key)) CacheData(key, ToJson(fallback));
        return TypedAccess::Load(key, fallback);
    }
    static QString Load(const QString& key, const char* fallback) { return Load(key, QString(fallback)); }

    static void DeleteKey(const QString& key);
    /// Sets the key in the cache only.
    static void CacheData(const QString& key, Json value);
    static void Put(const QString& key, Json value);
    /// The cache's value, or else the device store's, which then joins the cache (see above).
    static const Json* Find(const QString& key);

    /// The player's opt-in to an upload after each won level.
    static bool AutoSave();
    static void SetAutoSave(bool on);

    /// Downloads the server's copy of the progress, retrying until that succeeds, and then uploads this device's.
    void GetPlayerProgress();
    /// Uploads, unless the server's copy is unknown or ahead. The callbacks answer the next upload that does run.
    void SyncImmidiately(std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});

    /// From now on reads see the server's values, while the record on the device stays as it is.
    void BeginRestore();
    /// Makes the server's values and level those of the device, all in this frame.
    void CompleteRestore();
    bool IsRestoring() const { return isRestoring; }

    /// Whether the server's copy of the progress is ahead of this device, and so waits to be restored.
    bool ShouldRestoreData() const;
    /// Whether that copy has been read in this run, and the level number that it has.
    bool serverDataisLoaded = false;
    int syncedLevelNumber = 0;

    const Values& CachedData() const { return cachedData; }
    /// Writes the whole cache to the device store as one record.
    void saveCachedData();

private:
    void LoadCachedData();
    Task AutoSaveCachedData();
    void SyncPlayerProgress();
    void OnSynced(const PlayerProgressData& copy);
    void OnSyncFailed();

    Values cachedData;
    std::set<QString> recordedKeys;

    /// The values of the downloaded copy.
    Values syncedData;
    bool isRestoring = false;
    Backoff getProgressDelay{1.2};
    Backoff syncRequestDelay{1.2};
    std::function<void()> onSyncSuccess;
    std::function<void()> onSyncFailure;
};

}  // namespace nelka
