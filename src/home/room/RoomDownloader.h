#pragma once

#include "engine/Event.h"
#include "home/room/RoomDownloadPanel.h"

namespace nelka {

class RoomManager;

/// Keeps the next room on the device ahead of time. While a download is owed it tries every five seconds, and its panel
/// stands on the room's page.
class RoomDownloader : public Owner {
public:
    RoomDownloader(RoomManager& roomManager, const Node& roomPage);

    /// -1 is the room that is wanted next.
    void DownloadRoomAsync(int roomIndex);
    /// Looks for a connection now and every five seconds, until there is one and the download has begun.
    void CheckRoomDownload();
    void StopChecking() { checking.Stop(); }
    bool HasNextRoom() const;
    /// The player is waiting for the next room.
    void OweNextRoom();
    void HidePanel() { panel.SetActive(false); }
    bool IsPanelShown() const { return panel.node.IsActiveSelf(); }

    /// The room's index.
    Event<int> downloaded;

private:
    Task KeepChecking(double delay);
    int WantedRoom() const;
    void OnDownloaded(int roomIndex);
    void OnFailed();

    RoomManager& roomManager;
    RoomDownloadPanel& panel;
    SoleTask checking;
    bool isDownloadNextRoom_Called = false;
};

}  // namespace nelka
