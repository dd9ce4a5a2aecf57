#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The bubble streak on the start popup: locked, switched off, or a bar of three steps with the bubble earned.
/// The first time it is seen after a loss, the bar runs down and the bubble bursts.
class BubbleStreakSection : public Behaviour {
public:
    BubbleStreakSection();

private:
    void ProgressBarValue(int stage);
    void Show(int stage);
    Task Fall(int stage);
    Task UpdateBubbleTimer();

    // Found once the running face is made.
    Slider progressBar;
    Label progressBarText;
    Label timerText;
    Node bubbleGameObject;
    ParticleSystem bubbleParticle;
};

}  // namespace nelka
