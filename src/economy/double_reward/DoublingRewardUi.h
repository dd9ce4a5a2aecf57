#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The badge of the double-reward period, with its countdown. It shows itself while the period runs.
///     DoublingRewardUi { objectName: "doubleRewardBadge" }
class DoublingRewardUi : public Behaviour {
public:
    DoublingRewardUi();

    void Setup() { countdown = CountDown(); }

private:
    Task CountDown();

    const Label timerText = Child<Label>("doubleRewardTimerText");
    SoleTask countdown;
};

}  // namespace nelka
