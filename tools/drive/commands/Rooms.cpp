// The house: decorating it as a player does, and the rooms of a player who is well into the game.

#include <QDir>

#include "core/content/AssetLoader.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "engine/Assets.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomSystem.h"
#include "platform/store/DataFolder.h"
#include "platform/store/ProfileFolder.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka::drive {
namespace {

const QString downloads = "content/server/downloads/";

/// Straight from the pack; nothing beyond the last room.
std::optional<RoomData> AuthoredRoom(int index) {
    for (const QString& folder : {QString("content/rooms/"), downloads}) {
        const QString path = folder + AssetLoader::RoomKey(index) + ".json";
        if (Assets::Exists(path)) return RoomData::Parse(Assets::Read(path));
    }
    return std::nullopt;
}

/// Leaves the profile's cache as downloading the rooms up to that one would.
void InstallRooms(int lastIndex) {
    const QDir cache(ProfileFolder::Instance().PathOf("downloads"));
    cache.mkpath(".");
    const auto copy = [&](const QString& path, const QString& name) {
        if (QFile file(cache.filePath(name)); file.open(QIODevice::WriteOnly)) file.write(Assets::Read(path));
    };
    copy("content/server/catalog.json", "catalog.json");
    const Catalogue catalogue = Catalogue::Parse(Assets::Read("content/server/catalog.json")).value();
    for (int index = 0; index <= lastIndex; ++index) {
        for (const auto& file : catalogue.FilesOf(AssetLoader::RoomKey(index)))
            copy(downloads + file.path, file.checksum.sha256);
    }
    SaveAndLoadData::SetCachedRoomIndex(lastIndex);
}

void SkipDialogue(Driver& game) {
    game.Run({"until dialogueSkipBtn"});
    for (Node skip; (skip = FindNode("dialogueSkipBtn")); game.Wait(0.2)) {
        if (CanTap(skip)) game.Tap(skip.ScreenPosition());
    }
}

}  // namespace

/// One diamond a level, spent on the objects in their order. The player never stands between two rooms: a room's last
/// object is bought only together with the first of the next. The wallet is left alone.
PLAYER_SETUP(Rooms) {
    int diamonds = levelIndex;
    int index = 0;
    for (std::optional<RoomData> room = AuthoredRoom(0), next; room; room = next, ++index) {
        next = AuthoredRoom(index + 1);
        PimloSave::DeleteKey(SaveAndLoadData::RoomKey(index + 1));
        RoomChoices choices(index);
        for (const ObjectData& object : room->objects) {
            const bool leadsOn = next && &object == &room->objects.back();
            diamonds -= object.costAmount;
            if (diamonds < (leadsOn ? next->objects.front().costAmount : 0)) break;
            choices.Choose(object.nameToSave, (index + choices.Count() / 3) % roomOptionCount);
        }
        if (!next || choices.Count() < std::ssize(room->objects)) break;
    }
    PimloSave::Save(SaveAndLoadData::roomIndexID, index);
    if (index > SaveAndLoadData::CachedRoomIndex()) InstallRooms(index);
}

/// `story`: taps through the dialogue that is playing or about to.
DRIVE_COMMAND(story) {
    SkipDialogue(game);
}

/// `decorate OBJECT OPTION`: on the room panel, buys that option (0 to 3) and hears the object's line of the story.
DRIVE_COMMAND(decorate) {
    const QString marker = words.Word() + "Roller";
    const QString option = QString("option[%1]").arg(words.Integer());
    for (const QString& name : {marker, option, QString("OptionCanvas.okButton")}) {
        game.Run("until " + name);
        game.Wait(0.3);
        game.Run("tap " + name);
    }
    SkipDialogue(game);
}

/// The room behind the menu: the pictures that it shows, and which rooms have a picture file for the album.
DRIVE_QUERY(room) {
    game.RequireRunning();
    if (!RoomManager::Instance()) throw Failure("the menu is not up");
    const RoomSystem& room = *RoomManager::Instance()->currentRoomSystem;
    QStringList shown;
    for (const Node& sprite : room.node.FindAll("spriteRenderer")) shown << As<Image>(sprite).PictureName().mid(6);
    std::vector<int> files;
    for (int index = 0; index <= room.currentRoomIndex; ++index) {
        if (DataFolder::Exists(QString("cameracapture%1.png").arg(index))) files.push_back(index);
    }
    return {{"index", room.currentRoomIndex}, {"shown", shown.join(' ')}, {"files", files}};
}

}  // namespace nelka::drive
