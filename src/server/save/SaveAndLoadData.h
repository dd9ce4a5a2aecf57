#pragma once

#include <QString>

/// The store keys that several features share.
namespace nelka::SaveAndLoadData {

// Synced: read and written through PimloSave.
inline const QString roomIndexID = "ROOM_INDEX";
inline const QString roomCompleted = "ROOM-COMPLETED";
inline const QString shuffleNumberID = "SHUFFLE_NUMBER";
inline const QString undoNumberID = "UNDO_NUMBER";
inline const QString stashNumberID = "STASH_NUMBER";
inline const QString magnetNumberID = "MAGNET_NUMBER";

// Of this device only: read and written through DeviceStore.
inline const QString startGameID = "FIRST_START_GAME";
inline const QString levelProgressID = "LEVEL_PROGRESS";
inline const QString levelLostID = "LAST-LOSE-LEVEL";
inline const QString playerClientVersionCodes = "PLAYER-CLIENT-VERSION-CODES";
inline const QString S_cachedRoomIndex = "CACHED_ROOM_INDEX";
inline const QString S_needDownload = "NEED_ROOM_DOWNLOAD";
inline const QString S_unlockedTilesCount = "UNLOCK_TILES_INDEX";
inline const QString S_selectedBackgroundIndex = "CURRENT_LOCK_BACKGROUNDS_INDEX";
inline const QString S_journeyChestIndex = "JOURNEY_CHEST_INDEX";
inline const QString S_journeyChestProgress = "JOURNEY_CHEST_PROGRESS";
inline const QString S_levelChestIndex = "LEVEL_CHEST_INDEX";
inline const QString S_levelChestProgress = "LEVEL_CHEST_PROGRESS";
inline const QString s_goldenReserveValue = "GOLDEN_RESERVE_VALUE";
inline const QString s_luckyBonusMission = "LUCKY_BONUS_MISSION";
inline const QString s_luckyBonusTimer = "LUCKY_BONUS_TIMER";

// Of this device only, and written by the first run alone.
inline const QString levelChestPointID = "LEVEL_CHEST_POINT";
inline const QString journeyChestPointID = "JOURNEY_CHEST_POINT";
inline const QString levelChestBundleIndexID = "LEVEL_CHEST_BUNDLE_INDEX";
inline const QString journeyChestBundleIndexID = "JOURNEY_CHEST_BUNDLE_INDEX";
inline const QString levelChestPointToWin = "LEVEL_CHEST_POINT_TO_WIN";
inline const QString journeyChestPointToWin = "JOURNEY_CHEST_POINT_TO_WIN";
/// 1 while a level that was left by leaving the app waits to be booked as lost.
inline const QString subtractEnergyID = "subtractEnergy";
inline const QString timeKeyNameID = "ENERGY-RESET-TIME";
inline const QString infiniteKeyNameID = "ENERGY-INFINITE-TIME";

/// The synced key of a room's decoration; rooms are numbered from 1 here.
QString RoomKey(int roomNumber);

/// Far past the last level, and far from where a sum would overflow.
inline constexpr int highestLevelIndex = 1'000'000;
/// The index of the next level to play, from 0 to highestLevelIndex.
int LevelIndex();

/// The highest room index whose content is on the device.
int CachedRoomIndex();
void SetCachedRoomIndex(int index);

/// A room download is pending.
bool NeedRoomDownload();
void SetNeedRoomDownload(bool needed);

}  // namespace nelka::SaveAndLoadData
