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
    for (int index = 0; index < std::ssize(roomItemList); ++index) ShowCollection(index);
    RoomProgress();
    filling = Fill();
}

void RoomAlbum::OnDisable() {
    filling.Stop();
    for (const CollectionRoomItemUI* card : roomItemList) card->UpdateRoomImage({});
}

/// The cards and then their pictures come in over several frames, so that the tab opens at once.
Task RoomAlbum::Fill() {
    co_await MakeCards();
    co_await LoadPictures();
}

/// A couple of cards a frame: the first row is in place as soon as the album's edge shows. A fill that the tab's
/// hiding cut short goes on from the card where it stopped.
Task RoomAlbum::MakeCards() {
    constexpr int cardsAFrame = 2;
    if (!viewer) viewer = Instantiate<RoomViewer>(foreground);
    const AlbumRooms rooms = LoadContent<AlbumRooms>("album.json");
    while (roomItemList.size() < rooms.size()) {
        const int index = int(roomItemList.size());
        roomItemList.push_back(
            &Instantiate<CollectionRoomItemUI>(Self<ScrollList>().Container(), rooms[index], index + 1));
        roomItemList.back()->Setup([viewer = viewer, index] { viewer->OnClickViewRoom(index); });
        ShowCollection(index);
        if (roomItemList.size() % cardsAFrame == 0) co_await NextFrame();
    }
}

void RoomAlbum::ShowCollection(int index) const {
    const RoomSystem& room = *RoomManager::Instance()->currentRoomSystem;
    if (index > room.currentRoomIndex) {
        roomItemList[index]->ShowLocked();
    } else if (index == room.currentRoomIndex && !room.CheckIfRoomCompleted()) {
        roomItemList[index]->ShowProgress(room.offRollers(), room.ObjectCount());
    } else {
        roomItemList[index]->ShowCompleted();
    }
}

void RoomAlbum::RoomProgress() {
    const RoomSystem& room = *RoomManager::Instance()->currentRoomSystem;
    Child<Label>("roomNameText").SetText(room.Data().name);
    ShowRoomProgress(Child<Slider>("roomSlider"), room.offRollers(), room.ObjectCount());
}

/// One a frame, after the frame that opens the tab: reading a picture costs as much as laying out a few cards.
Task RoomAlbum::LoadPictures() {
    RoomManager& host = *RoomManager::Instance();
    for (int index = 0; index <= host.currentRoomIndex() && index < std::ssize(roomItemList); ++index) {
        co_await NextFrame();
        roomItemList[index]->UpdateRoomImage(host.screenShot.RoomImage(index));
    }
}

}  // namespace nelka
