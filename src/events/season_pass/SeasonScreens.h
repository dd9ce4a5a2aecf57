#pragma once

#include "core/ServiceLocator.h"
#include "core/popups/Popup_NoInternet.h"
#include "core/time/TrustedCountdown.h"
#include "events/season_pass/TavoPassManager.h"

namespace nelka {

// What the screens of the season pass have in common.

inline TavoPassManager& SeasonPass() {
    return ServiceLocator::Find<TavoPassManager>();
}

/// Writes the time to the season's end into the label, which stays empty while the trusted clock is unknown.
TrustedCountdown SeasonCountdown(const Label& timerText);

/// The same, and it starts the next season when this one has ended.
TrustedCountdown RenewingSeasonCountdown(const Label& timerText);

/// Puts the server's picture over the built-in one, if it has arrived.
void ShowBanner(const Image& image, const Banner& banner);

/// Tells the player that the pass needs the server's time, and offers to ask for it again.
void OpenPassNeedsInternet(Popup_NoInternet::Retry retry);

}  // namespace nelka
