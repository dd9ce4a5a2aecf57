#pragma once

#include "engine/Behaviour.h"

namespace nelka {

class ChallengeManager;
class MenuPort;

/// The one-day challenge's button on the home screen, there for as long as the active day runs. It opens the popup by
/// itself once a run, also for a prize that still waits after that day.
class ChallengeUi : public Behaviour {
public:
    explicit ChallengeUi(MenuPort& menu);

private:
    void OnChallengeButtonPress();

    ChallengeManager& challengeManager;
    const Label timer = Child<Label>("timer");
};

}  // namespace nelka
