#pragma once

#include "engine/Behaviour.h"

namespace nelka {

/// The phases of a touch; they combine with `|`.
namespace TouchState {
enum : int { Down = 1, Stay = 2, Up = 4 };
}

/// Closes a tip after a while or at a touch anywhere: through the PanelAnimation on its node if there is one.
class TipCloser : public Behaviour {
public:
    struct Settings {
        bool autoClose = true;
        double closeTime = 3;
        int closeType = TouchState::Down;
        double stayDuration = 0;
        int closeDelayFrames = 0;
    };

    TipCloser() : TipCloser(Settings()) {}
    explicit TipCloser(Settings settings) : settings(settings) {}

private:
    void OnEnable() override;
    void OnDisable() override { StopJobs(); }
    void Update() override;
    bool IsTriggered();
    Task CloseSoon();
    void CloseTip();

    Settings settings;
    Task closeRoutine;
    double stayTime = 0;
};

/// Hides its node when one of the node's clips reaches the cue "close".
class ClosePl : public Behaviour {
public:
    ClosePl();
};

}  // namespace nelka
