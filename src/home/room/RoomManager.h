#pragma once

#include "home/room/RoomDownloader.h"
#include "home/room/ScreenShot.h"

namespace nelka {

class MenuPort;
class Panel_NoInternetEmergancy;
class RoomFinale;
class RoomSystem;
struct MenuSlots;

/// The host of the room behind the menu: it loads the current room, plays its intro and outro, and leads the player on
/// to the next when it is finished.
class RoomManager : public Behaviour, public SingleInstance<RoomManager> {
public:
    RoomManager(MenuPort& menu, const MenuSlots& slots);

    /// From 0, and never beyond the last room.
    int currentRoomIndex() const;

    /// The home screen's room button: goes to the room, and on from a finished one.
    void OnClickButtonRoom();
    void PlayOutroDialogue();
    /// -1 is the room after the current one.
    void DownloadRoomAsync(int roomIndex) { downloader.DownloadRoomAsync(roomIndex); }

    /// Keeps the room and the pager still, and the tabs out of the way, until TurnRoomIntractOn.
    void HoldRoom();
    void TurnRoomIntractOn();

    Weak<RoomSystem> currentRoomSystem;
    /// The room on screen is the default room.
    bool loadedRoomHasException = false;
    ScreenShot screenShot;
    RoomFinale& finale;

private:
    void LoadRoom();
    void ReleaseRoom();
    void SettleInterruptedFinale();
    void PlayFirstIntro();
    void OnArrived(int panel);
    void OnRoomDownloaded(int roomIndex);
    Task MoveToNextRoom();

    MenuPort& menu;
    Panel_NoInternetEmergancy& popupNoInternetAfterUpdate;
    RoomDownloader downloader;
    int storedRoomIndex = 0;
    bool isHeld = false;
    bool hasReloaded = false;
    SoleTask roomLoadDelay;
};

}  // namespace nelka
