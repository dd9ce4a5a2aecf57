/*
 * Gives the race's screens one shared timer text and one shared no-internet popup.
 */
#include "events/fish_race/RaceScreens.h"

#include "core/time/CountDown.h"
#include "core/time/TrustedCountdown.h"
#include "engine/Persian.h"
#include "events/fish_race/KoiFishManager.h"
#include "events/fish_race/Popup_KoiFishFlow.h"

namespace nelka {

Task ShowRaceTime(Owner& owner, Label timerText, std::function<void(const QDateTime&)> onEnded) {
    const KoiFishState state = FishRace().GetKoiFishState();
    // Neither state has an end to count towards, so the word is set once and an empty task is
    // returned. `onEnded` is then never called.
    if (state == KoiFishState::None || state == KoiFishState::Finished) {
        timerText.SetText(Extention::ToFixFarsi(state == KoiFishState::None ? "شروع!" : "تمام شده!"));
        return {};
    }
    return CountDown(owner, {.end = [] { return FishRace().GetFinishDate(); },
                             .onTick = ShowTimeLeft(timerText, FullCountdownText),
                             .onEnded = std::move(onEnded)});
}

void OpenRaceNeedsInternet(Popup_NoInternet::Retry retry) {
    // Replaces any `onInfo` that the caller had set; the rest of `retry` goes through as it came.
    retry.onInfo = FlowPopup::Open<Popup_KoiFishFlow>;
    Popup_NoInternet::OpenForClock("برای شرکت در رقابت ماهی قرمز باید به اینترنت دسترسی داشته باشید", std::move(retry));
}

}  // namespace nelka
