/*
 * Serves tile faces and backgrounds from the content file and keeps the player's progress through
 * both lists in the device store. Unlocking follows the order of a list, so one saved number is
 * enough for each: a count for faces, an index for backgrounds. What the latest unlock brought is
 * held until the next one.
 */
#include "play/catalogue/TileLibrary.h"

#include <set>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "platform/store/DeviceStore.h"

namespace nelka {

NELKA_RECORD(TileData, tileName, iconSprite, FarsiName)
NELKA_RECORD(TileLibraryData, tileDatas, backgroundsSprites)

namespace {

const QString unlockedTilesKey = "UNLOCK_TILES_INDEX";
const QString backgroundIndexKey = "CURRENT_LOCK_BACKGROUNDS_INDEX";

}  // namespace

void TileLibraryData::Check() const {
    Require(tileDatas.size() >= TileLibrary::DefaultTileAmount, "tileDatas", "must hold a new player's 15 faces");
    // An empty list would make SelectedBackgroundIndex clamp to the range 0 to -1, which
    // std::clamp does not allow.
    Require(!backgroundsSprites.empty(), "backgroundsSprites", "must not be empty");
    std::set<QString> names;
    for (const TileData& face : tileDatas) {
        Require(names.insert(face.tileName).second, "tileName", face.tileName + " is used twice");
    }
}

TileLibrary& TileLibrary::Instance() {
    static TileLibrary library;
    return library;
}

// backgrounds is filled from data, so data must be declared before it in the class.
TileLibrary::TileLibrary()
    : data(LoadContent<TileLibraryData>("tile_library.json")),
      backgrounds(data.backgroundsSprites.begin(), data.backgroundsSprites.end()) {
    for (const TileData& face : data.tileDatas) tilesSprites << face.iconSprite;
}

int TileLibrary::UnlockedTilesCount() const {
    return std::clamp(DeviceStore::Load(unlockedTilesKey, DefaultTileAmount), 0, int(tilesSprites.size()));
}

int TileLibrary::SelectedBackgroundIndex() const {
    return std::clamp(DeviceStore::Load(backgroundIndexKey, 0), 0, int(backgrounds.size()) - 1);
}

QString TileLibrary::GetSelectedBackground() const {
    const int index = SelectedBackgroundIndex();
    // The last index means a random pick: of 5 backgrounds, 0 to 3 are shown as they are, and 4
    // draws any of the five.
    return index < backgrounds.size() - 1 ? backgrounds[index] : Random::Shared().Pick(backgrounds);
}

void TileLibrary::UnLockTiles(int amount) {
    newUnlockedTiles.clear();
    const int count = UnlockedTilesCount();
    // All or nothing: with 15 of 18 faces open, an amount of 3 opens places 15 to 17, and 4 opens
    // none.
    if (amount <= 0 || amount > tilesSprites.size() - count) return;
    newUnlockedTiles = tilesSprites.mid(count, amount);
    SetTileIndex(count + amount);
}

void TileLibrary::UnLockBackground(int amount) {
    newUnlockedBGs.clear();
    const int index = SelectedBackgroundIndex();
    // The index is the last open place, not a count: from index 2 of 5 backgrounds, an amount of 2
    // opens places 3 and 4, while 3 is refused.
    if (amount <= 0 || amount >= backgrounds.size() - index) return;
    newUnlockedBGs = backgrounds.mid(index + 1, amount);
    SetBackgroundIndex(index + amount);
}

void TileLibrary::SetTileIndex(int count) {
    DeviceStore::Save(unlockedTilesKey, std::clamp(count, 0, int(tilesSprites.size())));
}

void TileLibrary::SetBackgroundIndex(int index) {
    DeviceStore::Save(backgroundIndexKey, std::clamp(index, 0, int(backgrounds.size()) - 1));
}

}  // namespace nelka
