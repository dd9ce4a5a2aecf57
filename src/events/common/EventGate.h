#pragma once

#include "core/switches/ServiceManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

/// The player has reached the event's first level index, and the server has not switched it off for them.
inline bool IsEventOpen(HomeScreenLiveOps event, int unlockAtLevel) {
    const int levelIndex = SaveAndLoadData::LevelIndex();
    return levelIndex >= unlockAtLevel && ServiceManager::IsLiveOpsActive(event, levelIndex);
}

}  // namespace nelka
