// The save layer's dealings with the server's copy of the progress: download, upload and restore.

#include "core/Call.h"
#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/PlayerProgressData.h"
#include "server/save/SaveAndLoadData.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

constexpr auto progressCopy = Collections::Save_Progress::player_progress;

/// A copy that names a level beyond any that this device can hold would be restored again at every start, as the
/// device's level never catches up with it; it is taken as the farthest level instead.
int LevelNumberOf(const PlayerProgressData& copy) {
    const int farthest = SaveAndLoadData::highestLevelIndex + 1;
    if (copy.levelNumber > farthest)
        Log::Warning(
            QString("The progress copy names level %1; it is taken as level %2.").arg(copy.levelNumber).arg(farthest));
    return std::clamp(copy.levelNumber, 0, farthest);
}

}  // namespace

void PimloSave::GetPlayerProgress() {
    const auto adopt = [this](const PlayerProgressData& copy) {
        syncedData = copy.savedProgress;
        syncedLevelNumber = LevelNumberOf(copy);
        serverDataisLoaded = true;
        SyncPlayerProgress();
    };
    const auto retry = [this] {
        Log::Info("Couldnt Get Progress Data");
        getProgressDelay.Schedule([this] { GetPlayerProgress(); });
    };
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<PlayerProgressData>(
        progressCopy, {*this, adopt, retry}, {.isPrivateData = true, .onMissing = [adopt] { adopt({}); }});
}

bool PimloSave::ShouldRestoreData() const {
    return SaveAndLoadData::LevelIndex() + 1 < syncedLevelNumber;
}

void PimloSave::SyncImmidiately(std::function<void()> onSuccess, std::function<void()> onFailure) {
    onSyncSuccess = std::move(onSuccess);
    onSyncFailure = std::move(onFailure);
    syncRequestDelay.Cancel();
    SyncPlayerProgress();
}

void PimloSave::SyncPlayerProgress() {
    if (!serverDataisLoaded || ShouldRestoreData()) return;
    const int levelNumber = SaveAndLoadData::LevelIndex() + 1;
    const PlayerProgressData copy{.levelNumber = levelNumber, .savedProgress = cachedData};
    ServiceLocator::Find<NakamaManager>().WritePrivateStorageObject(
        progressCopy, ToJsonText(copy), {*this, [this, copy] { OnSynced(copy); }, [this] { OnSyncFailed(); }});
}

void PimloSave::OnSynced(const PlayerProgressData& copy) {
    // What the server holds now: a restore must bring back these values together with this level.
    syncedData = copy.savedProgress;
    syncedLevelNumber = copy.levelNumber;
    syncRequestDelay.Reset();
    ServiceLocator::Find<ProfileManager>().SetLevelNumber(copy.levelNumber);
    onSyncFailure = {};
    Call(std::exchange(onSyncSuccess, {}));
}

void PimloSave::OnSyncFailed() {
    Log::Info("Couldnt sync Progress Data");
    syncRequestDelay.Schedule([this] { SyncPlayerProgress(); });
    onSyncSuccess = {};
    Call(std::exchange(onSyncFailure, {}));
}

void PimloSave::BeginRestore() {
    saveCachedData();
    isRestoring = true;
    cachedData = syncedData;
}

void PimloSave::CompleteRestore() {
    DeviceStore::Save(SaveAndLoadData::levelProgressID, syncedLevelNumber - 1);
    cachedData.clear();
    for (const auto& [key, value] : syncedData) Put(key, value);
    SetAutoSave(true);
    isRestoring = false;
    saveCachedData();
}

}  // namespace nelka
