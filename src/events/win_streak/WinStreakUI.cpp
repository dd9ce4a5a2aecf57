#include "events/win_streak/WinStreakUI.h"

#include "core/audio/TapButton.h"
#include "core/overlay/ClientCoordinator.h"
#include "events/win_streak/Popup_WinStreak.h"
#include "events/win_streak/WinStreakManager.h"
#include "events/win_streak/WinStreakSteps.h"

namespace nelka {

WinStreakUI::WinStreakUI() {
    if (!WinStreakManager::IsAvailable()) {
        SetActive(false);
        return;
    }
    Self<TapButton>().OnClick(*this, &WinStreakUI::OpenPanel);
    KeepUpToDate();
}

Task WinStreakUI::KeepUpToDate() {
    while (true) {
        UpdateUI();
        co_await CountStreakEventDown(*this, timerText);
    }
}

void WinStreakUI::UpdateUI() {
    streakCounter.SetNumber(WinStreak().GetCurrentStreak());
    exclamationMark.SetActive(WinStreak().mustGetNotified.Get());
}

void WinStreakUI::OpenPanel() {
    WinStreak().mustGetNotified.Set(false);
    UpdateUI();
    OpenOverlay<Popup_WinStreak>().SetUp();
}

}  // namespace nelka
