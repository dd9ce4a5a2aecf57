/*
 * Draws the rooms the player decorates and the album that keeps them. Room entries start a player
 * with nine of the decorating currency, open the room and then decorate or choose an option. Album
 * entries work on the running menu and wait for each page to settle before the next tap. Two
 * entries take the server down first to show a room that has to be downloaded.
 */
#include "gallery/Gallery.h"
#include "home/room/Panel_NoInternetEmergancy.h"
#include "home/room/RoomManager.h"

namespace nelka {
namespace {

// The player argument is a whole driver command, such as "player 3", and not just a number.
void OpenRoom(drive::Driver& game, const char* player) {
    game.Run({player, "set DCURRENCY 9", "start", "dismiss", "tap roomButton", "wait 1.5"});
}

// One more decoration finishes the room of the player at level 8, and the wait returns when the
// reward panel is up.
void FinishRoom(drive::Driver& game) {
    OpenRoom(game, "player 8");
    game.Run({"decorate plant 1", "until roomRewardPanel"});
}

void OpenAlbum(drive::Driver& game) {
    // Saves a picture for each room before the current one: with index 3 it saves 0, 1 and 2, and
    // with index 0 none. It runs before the tab is opened, so the album finds the pictures.
    for (int index = 0; index < RoomManager::Instance()->currentRoomIndex(); ++index) ScreenShot::SaveFromStore(index);
    game.Run({"tap albumTab", "wait 1.5"});
}

void OpenGems(drive::Driver& game) {
    game.Run({"tap albumTab", "wait 1.5", "tap gemsButton", "until claimButton"});
}

}  // namespace

GALLERY_FROM_SCRATCH(Room) {
    OpenRoom(game, "player 3");
}

GALLERY_FROM_SCRATCH(RoomOptions) {
    OpenRoom(game, "player 5");
    game.Run({"tap tableRoller", "wait 0.5", "tap option[1]"});
}

GALLERY_FROM_SCRATCH(RoomReward) {
    FinishRoom(game);
}

GALLERY_FROM_SCRATCH(RoomRevealed) {
    FinishRoom(game);
    game.Run({"tap roomRewardPanel", "until tabToContinuePanel"});
}

GALLERY_FROM_SCRATCH(RoomDownload) {
    game.Run({"server down"});
    OpenRoom(game, "player 43");
    // The room is decorated and the game restarted with the server still down, so the room is
    // opened again without a download to complete it.
    game.Run({"decorate lamp 0", "quit", "start", "dismiss", "tap roomButton", "wait 4"});
}

GALLERY_FROM_SCRATCH(RoomMissing) {
    // No dismiss follows start, because the panel that appears over the menu is the thing to draw.
    game.Run({"server down", "player 3", "set ROOM_INDEX 4", "start"});
}

GALLERY_LEAVES_OUT(Panel_NoInternetEmergancy, "drawn in RoomMissing, over a menu whose room cannot be loaded");

GALLERY(AlbumRooms) {
    OpenAlbum(game);
}

GALLERY(AlbumViewer) {
    OpenAlbum(game);
    game.Run({"tap viewButton[1]", "until RoomViewer.closeButton"});
}

GALLERY(AlbumJourney) {
    game.Run({"tap albumTab", "wait 1.5", "tap journeyButton", "wait 1"});
}

GALLERY(Popup_GemRewardClaim) {
    // The claim popup comes up by itself on the gems page, so reaching the page is enough.
    OpenGems(game);
}

GALLERY(AlbumGems) {
    OpenGems(game);
    // Clears the claim popup to leave the page of gems behind it in view.
    game.Run({"dismiss"});
}

GALLERY(Popup_GemAnimation) {
    OpenGems(game);
    game.Run({"dismiss", "tap GemCard[2]"});
}

GALLERY(Popup_GemFlow) {
    game.Run({"tap albumTab", "wait 1.5", "tap gemsButton", "dismiss", "tap gemFlowButton"});
}

}  // namespace nelka
