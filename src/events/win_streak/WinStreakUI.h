#pragma once

#include "events/common/EventButton.h"

namespace nelka {

/// The win streak's button on the home screen: the wins so far, and the time until they are counted afresh.
class WinStreakUI : public EventButton {
public:
    WinStreakUI();

private:
    Task KeepUpToDate();
    void UpdateUI();
    void OpenScreen() override;

    const Label timerText = Child<Label>("timerText");
    const Label streakCounter = Child<Label>("streakCounter");
};

}  // namespace nelka
