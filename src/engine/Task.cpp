#include "engine/Task.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace nelka {

/// The running side of a task: its frame, and what it waits for.
class Coroutine : public Job {
public:
    explicit Coroutine(std::coroutine_handle<> frame) : frame(frame) {}

    void Step() override {
        if (!insideBody && isReady()) Resume();
    }

    void Resume() {
        const std::shared_ptr<Job> keepAlive = shared_from_this();
        child.reset();
        insideBody = true;
        frame.resume();
        insideBody = false;
        if (!IsRunning()) return Release();
        if (frame.done()) Complete();
    }

    std::function<bool()> isReady;
    std::shared_ptr<Job> child;

private:
    /// A task that is stopped from within its own body keeps its frame until it next waits.
    void Release() override {
        if (insideBody) return;
        if (child) std::exchange(child, {})->Stop();
        if (frame) std::exchange(frame, {}).destroy();
    }

    std::coroutine_handle<> frame;
    bool insideBody = false;
};

namespace {

double Reading(Wait::Clock clock) {
    switch (clock) {
        case Wait::Clock::Frames: return double(Time::FrameCount());
        case Wait::Clock::Game: return Time::GameTime();
        case Wait::Clock::Real: return Time::RealTime();
    }
    return 0;
}

/// Sixty frames of 1/60 s must count as a second, whatever the rounding of their sum.
constexpr double roundingSlack = 1e-6;

}  // namespace

void Task::Stop() {
    if (job) job->Stop();
}

Task Task::promise_type::get_return_object() {
    auto job = std::make_shared<Coroutine>(std::coroutine_handle<promise_type>::from_promise(*this));
    coroutine = job.get();
    return Task(std::move(job));
}

void Task::promise_type::Start() {
    // Beginning or resuming may destroy the frame, and this promise with it.
    Coroutine& started = *coroutine;
    started.Begin(owner);
    if (started.IsRunning()) started.Resume();
}

void Task::promise_type::unhandled_exception() {
    Log::Shield([] { throw; });
}

Task::promise_type::Suspension Task::promise_type::await_transform(Wait wait) {
    const double end = Reading(wait.clock) + wait.length - roundingSlack;
    return AwaitCondition([clock = wait.clock, end] { return Reading(clock) >= end; });
}

Task::promise_type::Suspension Task::promise_type::AwaitCondition(std::function<bool()> condition) {
    coroutine->isReady = [condition = std::move(condition), frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && condition();
    };
    return {false};
}

Task::promise_type::Suspension Task::promise_type::AwaitJob(const std::shared_ptr<Job>& job, bool isChild) {
    if (!job || !job->IsRunning()) return {coroutine->IsRunning()};
    job->WakeOnCompletion(coroutine->shared_from_this());
    coroutine->isReady = [job] { return !job->IsRunning(); };
    if (isChild) coroutine->child = job;
    return {false};
}

}  // namespace nelka
