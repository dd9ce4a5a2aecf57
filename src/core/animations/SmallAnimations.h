#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// Keeps its node turning, clockwise for a speed above 0.
class AutoRotate : public Behaviour {
public:
    explicit AutoRotate(double degreesPerSecond) : AutoRotateSpeed(degreesPerSecond) {}

    double AutoRotateSpeed;

private:
    void Update() override;
};

/// The moves of a switch's knob and of a star that flies to its place.
class LittleAnimations : public Behaviour {
public:
    struct Targets {
        Node on;
        Node off;
        /// With one, the node flies there whenever it is shown.
        Node star;
    };

    LittleAnimations(double time, Targets targets) : time(time), targets(std::move(targets)) {}

    /// Slides across to the other target.
    void SwitchButtonAnimation();

private:
    void OnEnable() override;
    Task FlyToStar();

    const double time;
    const Targets targets;
    bool OnOrOff = false;
    SoleTask flight;
};

/// Lets a clip of its node end the node: the cue "hide" hides it, and the cue "destroy" destroys it.
class AnimationFuncions : public Behaviour {
public:
    AnimationFuncions();
};

}  // namespace nelka
