/*
 * Moves both rows of chests through the same steps: a win adds progress and may make the chest
 * ready, opening empties the progress, and closing moves the index on. Index and progress live in
 * the device store, while the ready and opened marks live only in `data`.
 * OpenChestsWithLevelNumber overwrites the stored numbers with those that follow from a level
 * number.
 */
#include "events/chests/ChestManager.h"

#include "platform/store/DeviceStore.h"
#include "play/catalogue/TileLibrary.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

using namespace SaveAndLoadData;

int Increase(const QString& key) {
    const int value = DeviceStore::Load(key, 0) + 1;
    DeviceStore::Save(key, value);
    return value;
}

// An index past the end gives the last chest, so callers that must tell the two apart have to test
// the index themselves. The row must not be empty, or the upper bound would be -1.
template <class Chest>
Chest& Clamped(std::vector<Chest>& chests, int index) {
    return chests[std::clamp(index, 0, int(chests.size()) - 1)];
}

/// The index of the chest whose span holds that level, or the count when the level lies past them all.
template <class Chest>
int BinarySearch(const std::vector<Chest>& chests, int levelNumber) {
    // With spans ending at levels 3, 8 and 12, level 3 gives 0, level 4 gives 1, and level 13
    // gives 3, the count.
    return int(std::ranges::lower_bound(chests, levelNumber, {}, &Chest::UnlockAtLevel) - chests.begin());
}

// Counts the levels of the span won before `levelNumber`, which is itself still to be played. For
// a chest of 5 levels ending at level 8, level 6 gives 5 + 6 - 1 - 8 = 2, for levels 4 and 5. A
// level past the chest gives the full 5.
int ProgressBefore(const BaseChestData& chest, int levelNumber) {
    return std::clamp(chest.RequireLevels + levelNumber - 1 - chest.UnlockAtLevel, 0, chest.RequireLevels);
}

void Fill(BaseChestData& chest, const QString& progressKey) {
    const int progress = Increase(progressKey);
    // Both must hold: the level just won reaches the end of the span, and enough wins have been
    // counted.
    if (chest.UnlockAtLevel <= LevelIndex() + 1 && chest.RequireLevels <= progress) chest.IsTaken = true;
}

// The index stays put here, so until the chest is closed the getters still return this one, and
// the close methods can find it marked as opened.
bool TryOpen(BaseChestData& chest, const QString& progressKey) {
    if (!chest.IsTaken || chest.IsOpened) return false;
    chest.IsOpened = true;
    DeviceStore::Save(progressKey, 0);
    return true;
}

}  // namespace

int ChestManager::CurrrentTargetJourneyChestIndex() const {
    return DeviceStore::Load(S_journeyChestIndex, 0);
}

int ChestManager::CurrrentJourneyChestProgress() const {
    return DeviceStore::Load(S_journeyChestProgress, 0);
}

JourneyChestData& ChestManager::GetCurrentJourneyChest() {
    return Clamped(data.journeyChestData, CurrrentTargetJourneyChestIndex());
}

void ChestManager::AddJourneyChestProgress() {
    Fill(GetCurrentJourneyChest(), S_journeyChestProgress);
}

std::optional<JourneyBundle> ChestManager::OpenJourneyChest() {
    JourneyChestData& chest = GetCurrentJourneyChest();
    if (!TryOpen(chest, S_journeyChestProgress)) return std::nullopt;
    TileLibrary::Instance().UnLockTiles(chest.journeyBundle.tileRewardAmount);
    TileLibrary::Instance().UnLockBackground(chest.journeyBundle.backgroundRewardAmount);
    return chest.journeyBundle;
}

void ChestManager::CloseJournyChest() {
    if (GetCurrentJourneyChest().IsOpened) Increase(S_journeyChestIndex);
}

int ChestManager::CurrrentTargetLevelChestIndex() const {
    return DeviceStore::Load(S_levelChestIndex, 0);
}

int ChestManager::CurrrentLevelChestProgress() const {
    return DeviceStore::Load(S_levelChestProgress, 0);
}

LevelChestData& ChestManager::GetCurrentLevelChest() {
    return Clamped(data.levelChestData, CurrrentTargetLevelChestIndex());
}

void ChestManager::AddLevelChestProgress() {
    // Past the row the getter still answers with the last chest, which would go on collecting
    // progress without this test.
    if (HasLevelChest()) Fill(GetCurrentLevelChest(), S_levelChestProgress);
}

std::optional<LevelBundle> ChestManager::OpenLevelChest() {
    LevelChestData& chest = GetCurrentLevelChest();
    if (!TryOpen(chest, S_levelChestProgress)) return std::nullopt;
    return chest.levelBundle;
}

void ChestManager::CloseLevelChest() {
    if (HasLevelChest() && GetCurrentLevelChest().IsOpened) Increase(S_levelChestIndex);
}

void ChestManager::OpenChestsWithLevelNumber(int levelNumber) {
    PlaceJourney(levelNumber);
    // The index may lie past the row: clamping it would offer the last chest again after every start.
    DeviceStore::Save(S_levelChestIndex, BinarySearch(data.levelChestData, levelNumber));
    // The index has to be stored first, because GetCurrentLevelChest reads it back from the store.
    DeviceStore::Save(S_levelChestProgress, ProgressBefore(GetCurrentLevelChest(), levelNumber));
}

void ChestManager::PlaceJourney(int levelNumber) {
    const int lastIndex = int(data.journeyChestData.size()) - 1;
    DeviceStore::Save(S_journeyChestIndex, std::min(BinarySearch(data.journeyChestData, levelNumber), lastIndex));
    const JourneyChestData& chest = GetCurrentJourneyChest();
    DeviceStore::Save(S_journeyChestProgress, ProgressBefore(chest, levelNumber));

    const JourneyBundle& bundle = chest.journeyBundle;
    // This can be true only for the last chest, since the search otherwise picks one that ends at
    // this level or later.
    const bool isPassed = levelNumber > chest.UnlockAtLevel;
    TileLibrary& library = TileLibrary::Instance();
    // The amounts are set, not added, so running this again changes nothing. If the last chest has
    // a tile total of 5 and unlocks 1 itself, the index is the default plus 5 up to its level and
    // plus 6 beyond it.
    library.SetTileIndex(TileLibrary::DefaultTileAmount + bundle.totalTileAmount +
                         (isPassed ? bundle.tileRewardAmount : 0));
    library.SetBackgroundIndex(bundle.totalBackgroundAmount + (isPassed ? bundle.backgroundRewardAmount : 0));
}

}  // namespace nelka
