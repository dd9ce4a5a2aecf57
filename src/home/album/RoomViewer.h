#pragma once

#include "home/room/RoomDownloadPanel.h"

namespace nelka {

/// Shows a finished room over the menu: loads it again, downloading it if need be, and reveals its decorations.
class RoomViewer : public Behaviour {
public:
    RoomViewer();

    void OnClickViewRoom(int index);

private:
    void Update() override;
    Task TryLoadOrDownloadRoomIndex();
    void Download();
    void OnDownloadFailed();
    Task View();
    void OnClickCloseView();

    int roomIndex = 0;
    /// Owns the answers that one viewing waits for, so that none arrives once the viewer is closed.
    std::unique_ptr<Owner> visit;
    SoleTask tryDownloadOrLoadRoom;
    SoleTask reveal;

    const Node viewPanel = Child<Node>("viewPanel");
    const Node loadingAnimation = Child<Node>("loadingAnimation");
    const Node roomTitle = Child<Node>("roomTitle");
    const Button closeButton = Child<Button>("closeButton");
    RoomDownloadPanel& downloadPanel;
};

}  // namespace nelka
