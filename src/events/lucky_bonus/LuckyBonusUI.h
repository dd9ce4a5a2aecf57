#pragma once

#include "events/common/EventButton.h"

namespace nelka {

class LuckyBonusManager;

/// The lucky bonus's button on the home screen, with the window's countdown and a badge for a fresh ladder.
class LuckyBonusUI : public EventButton {
public:
    LuckyBonusUI();

private:
    void OpenScreen() override;
    void Update() override;

    LuckyBonusManager& manager;
    int shownSeconds = -1;

    Node timer_GO = Child<Node>("timer_GO");
    Label timer_Text = Child<Label>("timer_Text");
};

/// A second way in, on a popup of the home screen (PlaceLuckyBonusButton). It shows one level later than the home
/// button.
class UnlockMiniGame : public Behaviour {
public:
    /// `leave` closes the popup that the button lies on.
    explicit UnlockMiniGame(std::function<void()> leave);
};

}  // namespace nelka
