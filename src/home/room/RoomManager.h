#pragma once

#include "home/room/RoomDownloader.h"
#include "home/room/ScreenShot.h"

namespace nelka {

class MenuPager;
class Panel_NoInternetEmergancy;
class RoomFinale;
class RoomSystem;

/// The places of the menu scene that the room fills besides its backdrop.
struct RoomSlots {
    /// The whole screen, in front of the bars.
    Node foreground;
    /// The screen above the tab bar on the room's page.
    Node roomPage;
    /// The home panel's room button.
    Button roomButton;
};

/// The host of the room behind the menu: it loads the current room, plays its intro and outro, and leads the player on
/// to the next when it is finished.
class RoomManager : public Behaviour, public SingleInstance<RoomManager> {
public:
    RoomManager(MenuPager& menu, const RoomSlots& slots);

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

    MenuPager& menu;
    Panel_NoInternetEmergancy& popupNoInternetAfterUpdate;
    RoomDownloader downloader;
    int storedRoomIndex = 0;
    bool isHeld = false;
    bool hasReloaded = false;
    SoleTask roomLoadDelay;
};

}  // namespace nelka
