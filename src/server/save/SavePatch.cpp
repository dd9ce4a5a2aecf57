#include "server/save/SavePatch.h"

#include "engine/Log.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

const QString patchedKey = "IS-PIMLO-SAVE-PATCHED";
const QString roomsPatchedKey = "SAVE-PROGRESS-ROOM-PATCH";

/// A room used to be a map from object name to option; now it is the JSON text of a list of records.
void ConvertRoom(const QString& key) {
    const Json* stored = DeviceStore::Find(key);
    if (!stored || stored->is_string()) return;
    Json objects = Json::array();
    for (const auto& [name, option] : ReadJson<std::map<QString, int>>(*stored)) {
        objects.push_back({{"name", name}, {"selectedOption", option}});
    }
    PimloSave::Save(key, ToJsonText(objects));
}

/// Reading a value through the save layer is what makes it part of the progress copy.
void PullIntoCache(int roomCount) {
    using namespace SaveAndLoadData;
    for (int room = 1; room <= roomCount; ++room) PimloSave::Load(RoomKey(room), "[]");
    for (const QString& key : {stashNumberID, shuffleNumberID, undoNumberID}) PimloSave::Load(key, 0);
    for (const char* key : {"_lastPlayedTutorial", "_tutorialToPlay"}) PimloSave::Load(key, -1);
    PimloSave::Load("GARDEN-PROGRESSED-LIST-KEY", "{}");
    PimloSave::AutoSave();
    // With the defaults that their owners read them with: the best win streak, the profile and the referral.
    PimloSave::Load("STREAK-RECORD-WinsForWinStreak", 0);
    PimloSave::Load("PROFILE-NAME", "");
    PimloSave::Load("PROFILE-PHOTO", 0);
    PimloSave::Load("PLAYER-HAS-SIGNEDIN-LEADERBOARD", false);
    PimloSave::Load("REFERRAL_CLAIMED_PERSON", "");
    PimloSave::Load("REFERRAL_UNLOCKED_PERSON", -1);
}

}  // namespace

void PatchSavedValues() {
    if (DeviceStore::Load(patchedKey, false)) return;
    Log::Info("starting patch");
    const int roomCount = PimloSave::Load(SaveAndLoadData::roomIndexID, 0) + 1;
    if (!DeviceStore::Load(roomsPatchedKey, false)) {
        for (int room = 1; room <= roomCount; ++room) ConvertRoom(SaveAndLoadData::RoomKey(room));
        DeviceStore::Save(roomsPatchedKey, true);
    }
    PullIntoCache(roomCount);
    if (PimloSave* layer = PimloSave::Instance()) layer->saveCachedData();
    DeviceStore::Save(patchedKey, true);
}

}  // namespace nelka
