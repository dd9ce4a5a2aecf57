#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

class WinStreakSteps;

/// Shows how far the win streak is from its next coins, and leads to the next level.
class Popup_WinStreak : public Popup {
public:
    Popup_WinStreak();

    void SetUp();
    void Close() override;

private:
    Task KeepUpToDate();
    void OpenLevel();

    WinStreakSteps& steps;
    const Label levelText = Child<Label>("levelText");
    SoleTask countdown;
};

}  // namespace nelka
