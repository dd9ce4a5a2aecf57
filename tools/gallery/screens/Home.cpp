#include "gallery/Gallery.h"
#include "home/notices/Popup_Instagram.h"
#include "home/notices/Popup_RateUs.h"

namespace nelka {

GALLERY(Home) {}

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
