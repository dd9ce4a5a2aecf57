/*
 * Draws the fish race from its button, in its panel after five and ten wins, and behind the play
 * button after four. The entries that need wins share one helper, which changes stored progress
 * before the screen is opened.
 */
#include "engine/Time.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/Panel_KoiFish.h"
#include "events/fish_race/Popup_KoiFishFlow.h"
#include "gallery/Gallery.h"
#include "platform/store/DeviceStore.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

// The level index is raised only once the race is active: with wins 5, a player at index 20 enters
// at 20 and is then saved at 25.
void RaceAfterWins(int wins) {
    FishRace().EnterActiveState(DeviceClock::Now());
    FishRace().UpdatePlayerProgress();
    DeviceStore::Save(SaveAndLoadData::levelProgressID, SaveAndLoadData::LevelIndex() + wins);
    DeviceStore::Save(Popup_KoiFishFlow::wasShownKey, true);
}

}  // namespace

GALLERY(PopupKoiFishUnlock) {
    game.Run("tap fishRaceButton");
}
GALLERY(Panel_KoiFish) {
    RaceAfterWins(5);
    OpenOverlay<Panel_KoiFish>().SetUp();
    game.Wait(1);
}
GALLERY(Panel_KoiFish_Finished) {
    RaceAfterWins(10);
    OpenOverlay<Panel_KoiFish>().SetUp();
    game.Wait(4);
}
GALLERY(KoiFishSection) {
    RaceAfterWins(4);
    game.Run("tap playButton");
}

}  // namespace nelka
