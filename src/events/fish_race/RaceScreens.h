#pragma once

#include "core/popups/Popup_NoInternet.h"

// What the race's button, panel and unlock popup have in common.

namespace nelka {

/// Keeps a timer text in step with the race: a word before the first race and after its end, else the time left.
/// `onEnded` hears when the time of a running race or of the cooldown is up. The trusted time must be known.
Task ShowRaceTime(Owner& owner, Label timerText, std::function<void(const QDateTime&)> onEnded = {});

/// Its info button explains the race.
void OpenRaceNeedsInternet(Popup_NoInternet::Retry retry);

}  // namespace nelka
