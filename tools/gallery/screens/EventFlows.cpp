/*
 * Opens the three event flow popups directly; the koi fish and minigame ones get a Setup call, the
 * calendar one does not.
 */
#include "events/daily_puzzle/Popup_CalendarFlow.h"
#include "events/fish_race/Popup_KoiFishFlow.h"
#include "events/lucky_bonus/Popup_MinigameFlow.h"
#include "gallery/Gallery.h"

namespace nelka {

GALLERY(Popup_CalendarFlow) {
    OpenOverlay<Popup_CalendarFlow>();
}
GALLERY(Popup_KoiFishFlow) {
    OpenOverlay<Popup_KoiFishFlow>().Setup();
}
GALLERY(Popup_MinigameFlow) {
    OpenOverlay<Popup_MinigameFlow>().Setup();
}

}  // namespace nelka
