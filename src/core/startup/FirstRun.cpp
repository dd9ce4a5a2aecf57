/*
 * Tells a first start by a single key in the device store and writes a new player's values. Some
 * values go through DeviceStore and others through PimloSave, and the mark for a started profile
 * comes after them all.
 */
#include "core/startup/FirstRun.h"

#include "core/audio/AudioManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

using namespace SaveAndLoadData;

bool IsFirstRun() {
    // The key's presence counts, not its value.
    return !DeviceStore::KeyExists(startGameID);
}

void WriteFirstRunValues() {
    const QStringList emptyTexts{infiniteKeyNameID, timeKeyNameID, "GoldenTrackTimer"};
    // Some of these keys, such as "_rewardedCoin" and "_earnedGoldenTiles", also back counters of
    // GameInitializer; renaming one there means renaming it here.
    const QStringList zeros{levelProgressID,
                            levelChestBundleIndexID,
                            levelChestPointID,
                            journeyChestBundleIndexID,
                            journeyChestPointID,
                            "_rewardedDCurrency",
                            "_rewardedCoin",
                            "_earnedGoldenTiles",
                            "_currentGoldenBundleIndex",
                            "_currentGoldenBundleCounter",
                            AudioManager::musicOffKey,
                            AudioManager::sfxOffKey,
                            SaveAndLoadData::subtractEnergyID};
    for (const QString& key : emptyTexts) DeviceStore::Save(key, "");
    for (const QString& key : zeros) DeviceStore::Save(key, 0);
    for (const QString& key : {levelChestPointToWin, journeyChestPointToWin}) DeviceStore::Save(key, 5);
    for (const QString& key : {shuffleNumberID, magnetNumberID, undoNumberID, stashNumberID}) PimloSave::Save(key, 1);
    PimloSave::Save(roomIndexID, 0);
    // One below the first room's index, 0, so no room counts as completed.
    PimloSave::Save(roomCompleted, -1);
    // Written last: if the writing stops earlier, the next start is again a first run and writes
    // everything anew.
    DeviceStore::Save(startGameID, true);
}

}  // namespace nelka
