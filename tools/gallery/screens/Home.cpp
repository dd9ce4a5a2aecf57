/*
 * Draws the home menu in several player states, along with the popups reached from it. Entries
 * from scratch write the player's level, currencies and stored flags before start, because the
 * menu is built from them. The others act on a menu that is already running, by tapping it or
 * opening an overlay.
 */
#include "core/startup/GameInitializer.h"
#include "gallery/Gallery.h"
#include "home/menu/MenuPort.h"
#include "home/notices/Popup_Instagram.h"
#include "home/notices/Popup_RateUs.h"

namespace nelka {

GALLERY_FROM_SCRATCH(Home) {
    game.Run({"player 120", "set COIN 2450", "set DCURRENCY 3", "start", "dismiss"});
}

GALLERY_FROM_SCRATCH(Home_EveryButton) {
    game.Run({"player 120", "clock both 2026-12-26T12:00:00", "set WELCOME-OFFER-END-DATE null",
              "set REFERRAL_UNLOCKED_PERSON null", "start", "dismiss"});
}

GALLERY_FROM_SCRATCH(Home_HardLevel) {
    game.Run({"player 24", "set COIN 250", "start", "dismiss"});
}

GALLERY_FROM_SCRATCH(Home_Tutorial) {
    // Waits for the pointer and leaves out dismiss, since the tutorial is what has to stay on
    // screen.
    game.Run({"player 0", "set _tutorialToPlay 1", "start", "until pointer"});
}

GALLERY(Home_Cascade) {
    // The reward of 30 coins has to be stored before the menu is told to display new rewards.
    GameInitializer::Instance().rewardedCoinLevel.Set(30);
    MenuPort::Find()->DisplayNewRewards();
}

GALLERY_FROM_SCRATCH(Panel_RestorationLoading) {
    // The device holds level 3 while the server holds level 150 and room 6, so the start finds a
    // save far ahead of the local one and the loading panel appears.
    game.Run({"player 3",
              R"(server put save_progress/player_progress {"level_number":150,"saved_progress":{"ROOM_INDEX":6}})",
              "start", "until Panel_RestorationLoading"});
}

GALLERY(Popup_DCurrency) {
    game.Run("tap diamondCounter");
}

GALLERY(Popup_RateUs) {
    OpenOverlay<Popup_RateUs>();
    // Indices count from zero, so star[3] is the fourth star.
    game.Run({"wait 1", "tap star[3]"});
}

GALLERY(Popup_Instagram) {
    OpenOverlay<Popup_Instagram>().Setup();
}

GALLERY(Popup_Instagram_Visited) {
    OpenOverlay<Popup_Instagram>().Setup();
    game.Run({"wait 1", "tap mainButton"});
}

}  // namespace nelka
