#include "gallery/Gallery.h"
#include "home/notices/Popup_Instagram.h"
#include "home/notices/Popup_RateUs.h"
#include "core/startup/GameInitializer.h"
#include "home/menu/MainMenuUI.h"

namespace nelka {

GALLERY(Home) {}

GALLERY_FROM_SCRATCH(Home_Courtyard) {
    game.Run({"player 24", "set COIN 1250", "set DCURRENCY 2", "start", "dismiss"});
}

GALLERY_FROM_SCRATCH(Home_Tutorial) {
    game.Run({"player 0", "set _tutorialToPlay 1", "start", "until pointer"});
}

GALLERY(Home_Cascade) {
    GameInitializer::Instance().rewardedCoinLevel.Set(30);
    MainMenuUI::Instance()->DisplayNewRewards();
}

GALLERY_FROM_SCRATCH(Panel_RestorationLoading) {
    game.Run({"player 3",
              R"(server put save_progress/player_progress {"level_number":150,"saved_progress":{"ROOM_INDEX":6}})", "start", "until Panel_RestorationLoading"});
}

GALLERY(Popup_DCurrency) {
    game.Run("tap diamondCounter");
}

GALLERY(Popup_RateUs) {
    OpenOverlay<Popup_RateUs>();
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
