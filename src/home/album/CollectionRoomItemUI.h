#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// What the album knows of a room without loading it (content/album.json).
struct CollectionRoomItem {
    QString name;
    /// Stands on the card while there is no picture of the room.
    QString defaultSprite;
};

/// Fills a bar with a room's decorated objects.
void ShowRoomProgress(const Slider& slider, int decorated, int total);

/// A room's card in the album.
class CollectionRoomItemUI : public Behaviour {
public:
    CollectionRoomItemUI(const CollectionRoomItem& roomItem, int roomNumber);

    void Setup(std::function<void()> OnClickViewRoom);
    void ShowLocked() const { node.Set("status", "locked"); }
    void ShowProgress(int decorated, int total) const;
    void ShowCompleted() const { node.Set("status", "completed"); }
    /// A null image brings the default picture back.
    void UpdateRoomImage(const QImage& roomTexture) const;

private:
    const Image roomImage = Child<Image>("roomImage");
    const Slider slider = Child<Slider>("slider");
};

}  // namespace nelka
