#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class CollectionRoomItemUI;
class RoomViewer;

/// The album's first tab: a card for each room of the house.
class RoomAlbum : public Behaviour {
public:
    explicit RoomAlbum(const Node& foreground) : foreground(foreground) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void MakeCards();
    void LoadCollection();
    void RoomProgress();
    Task LoadPictures();

    const Node foreground;
    std::vector<CollectionRoomItemUI*> roomItemList;
    SoleTask pictureLoad;
};

}  // namespace nelka
