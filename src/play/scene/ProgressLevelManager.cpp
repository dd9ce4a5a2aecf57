/*
 * Puts a level and its display name in place for play. The load event starts the normal path,
 * which reads the stored index and loads the matching level; a daily puzzle arrives with its level
 * already chosen. Both paths set currentLevel before they raise levelNameChanged, so listeners
 * find the new level there.
 */
#include "play/scene/ProgressLevelManager.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/content/AssetLoader.h"
#include "core/startup/GameInitializer.h"
#include "engine/Failure.h"
#include "engine/Log.h"
#include "platform/store/DeviceStore.h"
#include "play/level/LevelInfo.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

ProgressLevelManager::ProgressLevelManager() {
    EventBroker::OnLoadLevelData.Add(*this, &ProgressLevelManager::LoadLevelData);
}

void ProgressLevelManager::LoadLevelData() {
    currentLevelIndex = SaveAndLoadData::LevelIndex();
    // Returning here leaves currentLevel as it was and raises no name. With a levelCount of 50,
    // index 50 already stops.
    if (CheckLastLevel()) return;
    currentLevel = LoadLevel(currentLevelIndex);
    levelNameChanged.Raise(QString("مرحله %1").arg(currentLevelIndex + 1));
}

void ProgressLevelManager::LoadDailyPuzzleLevelData(const LevelSO& level, const QString& dateName) {
    dailyPuzzleName = dateName;
    currentLevel = level;
    levelNameChanged.Raise(dateName);
}

LevelSO ProgressLevelManager::LoadLevel(int levelIndex) {
    if (levelIndex < 0) throw Failure("LoadLevel : levelIndex");
    const QString name = QString("Level %1").arg(levelIndex + 1);
    AssetLoader& assetLoader = ServiceLocator::Find<AssetLoader>();
    if (assetLoader.IsAssetCached(name)) {
        Log::Debug("LoadLevel " + name + " is cached !");
        const auto onFailed = [] { Log::Error("LoadLevel is cached :: a problem has occurred"); };
        return assetLoader.LoadWait_Level(name, levelIndex, {}, onFailed);
    }
    Log::Debug("LoadLevel " + name + " is not cached !");
    const bool inLimit = levelIndex < GameInitializer::Instance().levelCount;
    Log::Debug("LoadLevel " + name +
               (inLimit ? " is not cached :: load from local" : " is not cached :: level is not inlimit"));
    // Past levelCount the last built-in level stands in: with a Count() of 50, index 70 gives the
    // level at 49.
    return LevelInfo::BuiltIn(inLimit ? levelIndex : LevelInfo::Count() - 1);
}

bool ProgressLevelManager::CheckLastLevel() const {
    return currentLevelIndex >= GameInitializer::Instance().levelCount;
}

}  // namespace nelka
