/*
 * Starts the first race when the player accepts the invitation, then replaces itself with the race
 * panel. Closing it any other way starts nothing.
 */
#include "events/fish_race/PopupKoiFishUnlock.h"

#include "core/audio/AudioManager.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/time/TrustedCountdown.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/Panel_KoiFish.h"
#include "events/fish_race/Pool.h"
#include "events/fish_race/RaceScreens.h"

namespace nelka {

PopupKoiFishUnlock::PopupKoiFishUnlock() {
    Child<Pool>("pool");
    Child<Button>("startButton").OnClick(*this, &PopupKoiFishUnlock::OpenPanelKoiFish);
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
}

void PopupKoiFishUnlock::SetUp() {
    countdown = ShowRaceTime(*this, timerText);
}

void PopupKoiFishUnlock::OpenPanelKoiFish() {
    KoiFishManager& race = FishRace();
    // A race that already exists is kept, with its rivals and end date.
    if (race.GetKoiFishState() == KoiFishState::None) {
        // value() throws if the time is unknown, hence SetUp's precondition.
        race.EnterActiveState(TrustedNow().value());
    }
    // From now on the home button opens the panel instead of this popup.
    race.isUnlocked.Set(true);
    Close();
    OpenOverlayOnTop<Panel_KoiFish>().SetUp();
}

void PopupKoiFishUnlock::Close() {
    AudioManager::PlaySound_Tap();
    Popup::Close();
}

}  // namespace nelka
