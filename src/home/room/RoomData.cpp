/*
 * Turns authored room text into checked data and works out which pictures make up the room.
 * RoomContent::Load hands the asset loader a callback that parses the text, checks the pictures
 * and settles the room's index, and it keeps the returned handle beside the data. Pieces later
 * combines that data with the player's choices.
 */
#include "home/room/RoomData.h"

#include "core/ServiceLocator.h"
#include "core/content/AssetLoader.h"
#include "engine/Assets.h"
#include "home/room/RoomChoices.h"

namespace nelka {

NELKA_RECORD(RoomArea, x, y, width, height)
NELKA_RECORD(RoomOption, picture, thumbnail)
NELKA_RECORD(ObjectData, nameToSave, name, costAmount, drawOrder, rect, marker, tapArea, before, options)
NELKA_RECORD(RoomData, name, currentRoomIndex, showRateUsAtObjectIndex, background, bounds, objects)

RoomData RoomData::Parse(const QByteArray& text) {
    const auto room = ReadJson<RoomData>(ParseJsonOrThrow(text));
    Require(!room.bounds.Rect().isEmpty(), "bounds", "must not be empty");
    for (const ObjectData& object : room.objects) {
        const QString& id = object.nameToSave;
        // The id is the key under which a choice is stored, so two objects sharing one would also
        // share their choice.
        Require(!id.isEmpty() && std::ranges::count(room.objects, id, &ObjectData::nameToSave) == 1, "nameToSave",
                "each object needs one of its own");
        Require(object.costAmount >= 0, id + ".costAmount", "must not be negative");
        Require(!object.rect.Rect().isEmpty(), id + ".rect", "must not be empty");
        // PictureOf indexes this list with a stored option, which RoomChoices limits to the same
        // count.
        Require(object.options.size() == roomOptionCount, id + ".options", "must be four");
    }
    return room;
}

void RoomData::CheckPictures() const {
    const auto check = [](const QString& picture) { Require(Art::Exists(picture), picture, "no such picture"); };
    check(background);
    for (const ObjectData& object : objects) {
        if (!object.before.isEmpty()) check(object.before);
        for (const RoomOption& option : object.options) {
            check(option.picture);
            check(option.thumbnail);
        }
    }
}

Art::Pieces RoomData::Pieces(const RoomChoices& choices) const {
    std::vector<ObjectData> ordered = objects;
    // Objects with equal drawOrder keep their authored order: orders 2, 1, 2 are drawn as second,
    // first, third. The sort works on a copy, so `objects` stays as authored.
    std::ranges::stable_sort(ordered, {}, &ObjectData::drawOrder);
    Art::Pieces pieces{{background, bounds.Rect()}};
    for (const ObjectData& object : ordered) {
        const QString& picture = object.PictureOf(choices.OptionOf(object.nameToSave));
        // An undecorated object with no `before` picture adds no piece.
        if (!picture.isEmpty()) pieces.append({picture, object.rect.Rect()});
    }
    return pieces;
}

std::optional<RoomContent> RoomContent::Load(int roomIndex) {
    RoomContent room;
    const auto read = [&](const Content& content, bool isDefault) {
        room.data = RoomData::Parse(content.text);
        room.data.CheckPictures();
        room.isDefault = isDefault;
        // The default room takes on the wanted index before the comparison below, so that check
        // can fail only for a room that is not the default.
        if (isDefault) room.data.currentRoomIndex = roomIndex;
        Require(room.data.currentRoomIndex == roomIndex, "currentRoomIndex", "is that of another room");
    };
    room.handle = ServiceLocator::Find<AssetLoader>().LoadWait_Room(roomIndex, read);
    return room.handle ? std::optional(std::move(room)) : std::nullopt;
}

}  // namespace nelka
