#pragma once

#include <QEasingCurve>
#include <functional>

#include "engine/Job.h"

namespace nelka {

using Ease = QEasingCurve::Type;

/// The ease that a template names, as in "OutBack". An unknown name is a fault.
Ease EaseNamed(const QString& name);

class TweenJob;

/// A value that moves from 0 to 1 over time. It starts by itself and ends early when its owner does.
/// A sequence is a task that awaits one tween after the other.
class Tween {
public:
    static constexpr int endless = -1;

    Tween() = default;
    /// `apply` gets the eased progress once a frame; the ease is OutQuad unless set.
    Tween(const Owner& owner, double seconds, std::function<void(double)> apply);
    static Tween Value(const Owner& owner, double from, double to, double seconds, std::function<void(double)> set);

    Tween SetEase(Ease ease);
    /// Any curve from progress to value, as in `[](double t) { return 4 * t * (1 - t); }`.
    Tween SetCurve(std::function<double(double)> curve);
    Tween SetDelay(double seconds);
    /// Plays `count` times; with `yoyo` every second time backwards.
    Tween SetLoops(int count, bool yoyo = false);
    Tween UseRealTime();
    /// Runs once, before the first value is applied, when the delay is over.
    Tween OnStart(std::function<void()> action);
    Tween OnComplete(std::function<void()> action);

    bool IsRunning() const { return job && job->IsRunning(); }
    /// Leaves the value where it is. OnComplete does not run.
    void Stop();
    /// Jumps to the end and runs OnComplete.
    void Finish();
    const std::shared_ptr<Job>& GetJob() const { return job; }

private:
    TweenJob& State() const;
    std::shared_ptr<Job> job;
};

}  // namespace nelka
