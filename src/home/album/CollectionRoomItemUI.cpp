/*
 * Writes a room's name, number, status, progress and picture into its card. The bar is filled by a
 * free function that RoomAlbum also uses for its own slider.
 */
#include "home/album/CollectionRoomItemUI.h"

#include "core/audio/AudioManager.h"

namespace nelka {

void ShowRoomProgress(const Slider& slider, int decorated, int total) {
    // The cast keeps the fraction: 3 of 8 gives 0.375, not 0. A room without objects gives 0
    // instead of dividing by zero.
    slider.SetValue(total > 0 ? double(decorated) / total : 0);
    slider.Set("text", Extention::ToFixFarsi(QString("%1 / %2").arg(total).arg(decorated)));
}

CollectionRoomItemUI::CollectionRoomItemUI(const CollectionRoomItem& roomItem, int roomNumber) {
    node.Set("name", roomItem.name);
    node.Set("emblem", roomItem.defaultSprite);
    node.Set("number", roomNumber);
}

void CollectionRoomItemUI::Setup(std::function<void()> OnClickViewRoom) {
    Child<Button>("viewButton").OnClick(*this, [OnClickViewRoom] {
        AudioManager::PlaySound_Tap();
        OnClickViewRoom();
    });
}

void CollectionRoomItemUI::ShowProgress(int decorated, int total) const {
    node.Set("status", "open");
    ShowRoomProgress(slider, decorated, total);
}

void CollectionRoomItemUI::UpdateRoomImage(const QImage& roomTexture) const {
    roomImage.SetImage(roomTexture);
    // Hiding the image lets the default sprite show again.
    roomImage.SetActive(!roomTexture.isNull());
}

}  // namespace nelka
