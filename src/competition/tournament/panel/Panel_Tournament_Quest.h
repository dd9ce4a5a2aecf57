#pragma once

#include "competition/tournament/quests/ActiveQuest.h"
#include "engine/Behaviour.h"
#include "engine/Widgets.h"

namespace nelka {

/// One quest in the panel: what it asks, how far the player is, what it pays, and a button once it is done.
class Panel_Tournament_Quest : public Behaviour {
public:
    Panel_Tournament_Quest(const ActiveQuest& quest, int slot);

    /// Shows the progress as it is now.
    void UpgradeQuestNumber();
    void ShowClaimed();

    // A slot is a place in the list, from 0 at the top.
    Tween MoveToSlot(int slot);
    Task PopIn(double delay);
    Task SlideIn();
    Tween SlideOut();

    const ActiveQuest quest;
    const Button button = Child<Button>("questButton");

private:
    const Image mainIcon = Child<Image>("mainIcon");
    const Slider progressionBar = Child<Slider>("progressionBar");
    const Label progressionBarText = Child<Label>("progressionBarText");
};

}  // namespace nelka
