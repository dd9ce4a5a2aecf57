#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The win streak's button on the home screen: the wins so far, and the time until they are counted afresh.
class WinStreakUI : public Behaviour {
public:
    WinStreakUI();

private:
    Task KeepUpToDate();
    void UpdateUI();
    void OpenPanel();

    const Label timerText = Child<Label>("timerText");
    const Label streakCounter = Child<Label>("streakCounter");
    const Node exclamationMark = Child<Node>("exclamationMark");
};

}  // namespace nelka
