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
    Task Fill();
    Task MakeCards();
    void ShowCollection(int index) const;
    void RoomProgress();
    Task LoadPictures();

    const Node foreground;
    Weak<RoomViewer> viewer;
    std::vector<CollectionRoomItemUI*> roomItemList;
    SoleTask filling;
};

}  // namespace nelka
