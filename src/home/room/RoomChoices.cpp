/*
 * Reads a room's decoration choices from the synced store and writes the whole list back on each
 * change. The constructor filters what it reads, so lookups can rely on one record per name and an
 * option from 0 to 3.
 */
#include "home/room/RoomChoices.h"

#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {

RoomChoices::RoomChoices(int roomIndex) : key(SaveAndLoadData::RoomKey(roomIndex + 1)) {
    if (!PimloSave::KeyExists(key)) return;
    for (const Json& item : FromJsonText<std::vector<Json>>(PimloSave::Load(key, "")).value_or(std::vector<Json>())) {
        const std::optional<RoomObjectData> record = FromJson<RoomObjectData>(item);
        // With duplicate names the first usable record wins, because OptionOf already finds it
        // among those kept.
        if (!record || record->name.isEmpty() || OptionOf(record->name)) continue;
        if (record->selectedOption >= 0 && record->selectedOption < roomOptionCount) records.push_back(*record);
    }
}

std::optional<int> RoomChoices::OptionOf(const QString& name) const {
    const auto record = std::ranges::find(records, name, &RoomObjectData::name);
    return record == records.end() ? std::nullopt : std::optional(record->selectedOption);
}

// A new name is appended, while a known one is overwritten in its place, so Count grows only with
// first choices.
void RoomChoices::Choose(const QString& name, int option) {
    const auto record = std::ranges::find(records, name, &RoomObjectData::name);
    (record == records.end() ? records.emplace_back() : *record) = {name, option};
    PimloSave::Save(key, ToJsonText(records));
}

}  // namespace nelka
