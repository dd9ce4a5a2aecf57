#include "home/album/RoomAlbum.h"

#include "engine/Art.h"
#include "engine/Assets.h"
#include "home/album/CollectionRoomItemUI.h"
#include "home/album/RoomViewer.h"
#include "home/room/RoomManager.h"
#include "home/room/RoomSystem.h"

namespace nelka {

NELKA_RECORD(CollectionRoomItem, name, defaultSprite)

namespace {

struct AlbumRooms : std::vector<CollectionRoomItem> {
    void Check() const {
        for (const CollectionRoomItem& room : *this) {
            Require(Art::Exists(room.defaultSprite), room.name + ": defaultSprite", "there is no such picture");
        }
    }
};

}  // namespace

void RoomAlbum::OnEnable() {
    if (roomItemList.empty()) MakeCards();
    LoadCollection();
    RoomProgress();
    pictureLoad = LoadPictures();
}

void RoomAlbum::OnDisable() {
    pictureLoad.Stop();
    for (const CollectionRoomItemUI* card : roomItemList) card->UpdateRoomImage({});
}

void RoomAlbum::MakeCards() {
    const Weak<RoomViewer> viewer = Instantiate<RoomViewer>(foreground);
    for (const auto& item : LoadContent<AlbumRooms>("album.json")) {
        const int index = int(roomItemList.size());
        roomItemList.push_back(&Instantiate<CollectionRoomItemUI>(Self<ScrollList>().Container(), item, index + 1));
        roomItemList.back()->Setup([viewer, index] { viewer->OnClickViewRoom(index); });
    }
}

void RoomAlbum::LoadCollection() {
    const RoomSystem& room = *RoomManager::Instance()->currentRoomSystem;
    for (int index = 0; index < std::ssize(roomItemList); ++index) {
        const bool isCurrent = index == room.currentRoomIndex;
        if (index > room.currentRoomIndex) {
            roomItemList[index]->ShowLocked();
        } else if (isCurrent && !room.CheckIfRoomCompleted()) {
            roomItemList[index]->ShowProgress(room.offRollers(), room.ObjectCount());
        } else {
            roomItemList[index]->ShowCompleted();
        }
    }
}

void RoomAlbum::RoomProgress() {
    const RoomSystem& room = *RoomManager::Instance()->currentRoomSystem;
    Child<Label>("roomNameText").SetText(room.Data().name);
    ShowRoomProgress(Child<Slider>("roomSlider"), room.offRollers(), room.ObjectCount());
}

/// One a frame, so that the tab opens at once.
Task RoomAlbum::LoadPictures() {
    RoomManager& host = *RoomManager::Instance();
    for (int index = 0; index <= host.currentRoomIndex() && index < std::ssize(roomItemList); ++index) {
        roomItemList[index]->UpdateRoomImage(host.screenShot.RoomImage(index));
        co_await NextFrame();
    }
}

}  // namespace nelka
