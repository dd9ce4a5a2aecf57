#pragma once

#include <optional>

#include "engine/Event.h"
#include "play/level/LevelSO.h"

namespace nelka {

/// Keeps the level that is being played: loads it for the stored level index, or takes that of a daily puzzle.
class ProgressLevelManager : public Owner {
public:
    ProgressLevelManager();

    /// Past the last level nothing is loaded.
    void LoadLevelData();
    /// Leaves the level index alone. `dateName` stands where the level's number would.
    void LoadDailyPuzzleLevelData(const LevelSO& level, const QString& dateName);
    /// A downloaded level if the device has one, else the built-in one.
    static LevelSO LoadLevel(int levelIndex);

    bool CheckLastLevel() const;
    bool HasSecondStage() const { return currentLevel && currentLevel->HasSecondStage(); }

    std::optional<LevelSO> currentLevel;
    int currentLevelIndex = 0;
    QString dailyPuzzleName;
    Event<const QString&> levelNameChanged;
};

}  // namespace nelka
