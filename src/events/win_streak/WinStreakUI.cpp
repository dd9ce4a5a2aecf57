/*
 * Shows the current win streak and a running countdown on an event button. The constructor hides
 * the button and starts no refresh loop while the streak is unavailable.
 */
#include "events/win_streak/WinStreakUI.h"

#include "core/overlay/ClientCoordinator.h"
#include "events/win_streak/Popup_WinStreak.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakSteps.h"

namespace nelka {

WinStreakUI::WinStreakUI() : EventButton(WinStreak().mustGetNotified) {
    SetActive(WinStreakManager::IsAvailable());
    if (WinStreakManager::IsAvailable()) KeepUpToDate();
}

Task WinStreakUI::KeepUpToDate() {
    while (true) {
        UpdateUI();
        // UpdateUI comes before each wait, so the counter and badge are refreshed whenever a
        // countdown ends.
        co_await CountStreakEventDown(*this, timerText);
    }
}

void WinStreakUI::UpdateUI() {
    streakCounter.SetNumber(WinStreak().GetCurrentStreak());
    ShowBadge();
}

void WinStreakUI::OpenScreen() {
    OpenOverlay<Popup_WinStreak>().SetUp();
}

}  // namespace nelka
