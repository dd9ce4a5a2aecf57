/*
 * Keeps a few shared values straight in the device store, past the cache of PimloSave.
 */
#include "server/save/SaveAndLoadData.h"

#include "platform/store/DeviceStore.h"

namespace nelka::SaveAndLoadData {

QString RoomKey(int roomNumber) {
    return QString("Room %1").arg(roomNumber);
}

int LevelIndex() {
    // A stored -3 reads as 0 and 2,000,000 as 1,000,000, so a caller can add 1 without overflow.
    return std::clamp(DeviceStore::Load(levelProgressID, 0), 0, highestLevelIndex);
}

int CachedRoomIndex() {
    return DeviceStore::Load(S_cachedRoomIndex, 2);
}

void SetCachedRoomIndex(int index) {
    DeviceStore::Save(S_cachedRoomIndex, index);
}

bool NeedRoomDownload() {
    return DeviceStore::Load(S_needDownload, false);
}

void SetNeedRoomDownload(bool needed) {
    DeviceStore::Save(S_needDownload, needed);
}

}  // namespace nelka::SaveAndLoadData
