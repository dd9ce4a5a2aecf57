#pragma once

#include "core/overlay/Overlay.h"

namespace nelka {

class ChallengeManager;
class RewardRows;

/// Shows the one-day challenge's prize and how far the streak has come. Its button leads to a level, or pays the prize.
class Popup_Challenge : public Popup {
public:
    Popup_Challenge();

    /// Closes it when the challenge has nothing to offer. `homeButton` is hidden once the prize is taken.
    void Setup(const Node& homeButton);

private:
    void OnButtonPressed();

    ChallengeManager& challengeManager;
    Node uIButtonContent;
    SoleTask timerCoroutine;

    RewardRows& rewardRows;
    const Label buttonText = Child<Label>("buttonText");
    const Label timer = Child<Label>("timer");
};

}  // namespace nelka
