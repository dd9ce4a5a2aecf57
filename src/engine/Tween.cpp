/*
 * Advances a tween by each frame's game or real time and passes the eased progress to its
 * callback. A handle and the copies that its setters return share one job, so chained settings
 * change a tween that has already begun. When the last lap is over, Step hands over to Finish,
 * which applies the end value before the completion callback runs.
 */
#include "engine/Tween.h"

#include <QMetaEnum>
#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/quick/Pace.h"

namespace nelka {

Ease EaseNamed(const QString& name) {
    const int type = QMetaEnum::fromType<Ease>().keyToValue(name.toLatin1());
    // An unknown name gives -1, which is raised to 0, the linear ease.
    if (type < 0) Log::Fault(QString("there is no ease '%1'").arg(name));
    return Ease(std::max(type, 0));
}

class TweenJob : public Job {
public:
    void Step() override {
        elapsed += usesRealTime ? Time::RealDeltaTime() : Time::DeltaTime();
        if (elapsed < delay) return;
        if (loops != Tween::endless) Pace::NoteMotion();
        // With a delay of 0.2 and a length of 0.5, an elapsed 0.825 gives 1.25 laps: lap 1 at
        // progress 0.25, or 0.75 with yoyo. The small addition lets thirty frames of 1/60 s
        // complete half a second despite rounding.
        const double laps = seconds > 0 ? (elapsed - delay) / seconds + 1e-6 : 1;
        if (seconds <= 0 || (loops != Tween::endless && laps >= loops)) return Finish();
        Apply(int(laps), laps - std::floor(laps));
    }

    void Finish() {
        // The callbacks below may drop the last handle to this job.
        const std::shared_ptr<Job> keepAlive = shared_from_this();
        // Two laps with yoyo end on lap 1, so the curve gets 0 and the value finishes where it
        // began.
        Apply(std::max(loops, 1) - 1, 1);
        if (!IsRunning()) return;
        Stop();
        if (onComplete) std::exchange(onComplete, {})();
        Complete();
    }

    double seconds = 0;
    double delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool usesRealTime = false;
    std::function<double(double)> curve = [](double progress) { return progress * (2 - progress); };
    std::function<void(double)> apply;
    std::vector<std::function<void()>> onStart;
    std::function<void()> onComplete;

private:
    void Apply(int lap, double progress) {
        // Emptying the list first makes the actions run once; an action that stops the tween also
        // holds back those after it and the value.
        for (const auto& action : std::exchange(onStart, {})) {
            if (IsRunning()) action();
        }
        if (IsRunning() && apply) apply(curve(yoyo && lap % 2 == 1 ? 1 - progress : progress));
    }

    double elapsed = 0;
};

Tween::Tween(const Owner& owner, double seconds, std::function<void(double)> apply)
    : job(std::make_shared<TweenJob>()) {
    State().seconds = seconds;
    State().apply = std::move(apply);
    job->Begin(owner);
}

Tween Tween::Value(const Owner& owner, double from, double to, double seconds, std::function<void(double)> set) {
    return {owner, seconds, [from, to, set = std::move(set)](double progress) { set(std::lerp(from, to, progress)); }};
}

Tween Tween::SetEase(Ease ease) {
    return SetCurve([curve = QEasingCurve(ease)](double progress) { return curve.valueForProgress(progress); });
}

Tween Tween::SetCurve(std::function<double(double)> curve) {
    State().curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(double seconds) {
    State().delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, bool yoyo) {
    State().loops = count;
    State().yoyo = yoyo;
    return *this;
}

Tween Tween::UseRealTime() {
    State().usesRealTime = true;
    return *this;
}

Tween Tween::OnStart(std::function<void()> action) {
    // Actions add up here, whereas OnComplete replaces the one before.
    if (action) State().onStart.push_back(std::move(action));
    return *this;
}

Tween Tween::OnComplete(std::function<void()> action) {
    State().onComplete = std::move(action);
    return *this;
}

void Tween::Stop() {
    if (job) job->Stop();
}

void Tween::Finish() {
    if (IsRunning()) State().Finish();
}

TweenJob& Tween::State() const {
    // Setters need a real tween; Stop and Finish accept an empty handle.
    if (!job) FailOnDeadReference();
    return static_cast<TweenJob&>(*job);
}

}  // namespace nelka
