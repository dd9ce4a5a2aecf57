/*
 * Builds the countdowns, banner and no-internet prompt that the season pass screens share. The
 * countdowns are only descriptions, which a caller hands to CountDown to run.
 */
#include "events/season_pass/SeasonScreens.h"

#include "core/time/CountDown.h"
#include "events/season_pass/Popup_TavoPassFlow.h"

namespace nelka {

TrustedCountdown SeasonCountdown(const Label& timerText) {
    // A function rather than a date, so it can be asked again after a season is renewed.
    return {.end = [] { return SeasonPass().GetFinishDate(); },
            .onTick = ShowTimeLeft(timerText, FullCountdownText),
            .onUnknown = [timerText] { timerText.SetText({}); }};
}

TrustedCountdown RenewingSeasonCountdown(const Label& timerText) {
    TrustedCountdown countdown = SeasonCountdown(timerText);
    countdown.onEnded = [](const QDateTime& now) { SeasonPass().SetUpNewEvent(now); };
    return countdown;
}

void ShowBanner(const Image& image, const Banner& banner) {
    if (banner.IsReady()) image.SetPicture(banner.Picture());
}

void OpenPassNeedsInternet(Popup_NoInternet::Retry retry) {
    // Replaces any onInfo the caller has set; the other callbacks stay the caller's.
    retry.onInfo = FlowPopup::Open<Popup_TavoPassFlow>;
    Popup_NoInternet::OpenForClock("برای استفاده از مسیر طلایی باید به اینترنت دسترسی داشته باشید", std::move(retry));
}

}  // namespace nelka
