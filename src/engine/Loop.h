#pragma once

#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Random.h"

namespace nelka {

/// The frame loop, with the clocks and the chance of everything that runs in it. It knows no window: whoever owns it
/// (the game, a tool, a test) calls Step with the time that has passed. There is one at a time.
class Loop {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    explicit Loop(uint64_t seed = 1);
    ~Loop();
    Loop(const Loop&) = delete;

    static Loop& Current();
    static bool Exists();

    /// One frame: posted work, frameBegan, updating, tasks and tweens, lateUpdating, cleaningUp, frameEnded.
    void Step(double realSeconds = frameSeconds);
    /// Steps whole frames until that much real time has passed.
    void Run(double seconds);

    /// Queues work for the start of the next frame. Any thread may call it.
    static void Post(std::function<void()> work);

    void Schedule(std::shared_ptr<Job> job);

    bool HasFocus() const { return focused; }
    void SetFocus(bool hasFocus);

    Event<> frameBegan;
    Event<> updating;
    Event<> lateUpdating;
    Event<> cleaningUp;
    /// The game's state is whole here: this is where a frame's writes are committed.
    Event<> frameEnded;
    Event<bool> focusChanged;
    /// The game is about to end in order. A kill raises nothing.
    Event<> quitting;

    /// Read through engine/Time.h.
    struct Clocks {
        qint64 frame = 0;
        double real = 0;
        double game = 0;
        double realDelta = 0;
        double gameDelta = 0;
        double scale = 1;
        std::optional<qint64> simulatedEpochMs;
    } clocks;

    Random random;

private:
    void AdvanceClocks(double realSeconds);
    void StepJobs();

    std::vector<std::shared_ptr<Job>> jobs;
    bool focused = true;
};

}  // namespace nelka
