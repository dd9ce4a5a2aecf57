#pragma once

#include "core/IService.h"
#include "events/chests/ChestData.h"

namespace nelka {

/// The level chest and the journey chest, which every won level fills by a step. A full chest is opened, then closed,
/// and the next of its row takes its place. Every start derives both rows afresh from the level reached.
class ChestManager : public IService {
public:
    explicit ChestManager(ChestData chests = ChestData::Load()) : data(std::move(chests)) {}

    int CurrrentTargetJourneyChestIndex() const;
    int CurrrentJourneyChestProgress() const;
    /// Past the end of the row, its last chest.
    JourneyChestData& GetCurrentJourneyChest();
    /// Call it while the stored level index is still that of the level won.
    void AddJourneyChestProgress();
    /// Unlocks what a ready chest holds; nothing for one that is not ready, or open already.
    std::optional<JourneyBundle> OpenJourneyChest();
    void CloseJournyChest();

    int CurrrentTargetLevelChestIndex() const;
    int CurrrentLevelChestProgress() const;
    /// False once the last one has been closed.
    bool HasLevelChest() const { return CurrrentTargetLevelChestIndex() < std::ssize(data.levelChestData); }
    LevelChestData& GetCurrentLevelChest();
    void AddLevelChestProgress();
    /// The caller pays the rewards.
    std::optional<LevelBundle> OpenLevelChest();
    void CloseLevelChest();

    /// Sets both rows and the tile catalogue to those of a player whose next level has that number.
    void OpenChestsWithLevelNumber(int levelNumber);

private:
    void PlaceJourney(int levelNumber);

    ChestData data;
};

}  // namespace nelka
