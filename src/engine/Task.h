#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <utility>

#include "engine/Job.h"

namespace nelka {

class Coroutine;

/// What a task can `co_await` besides another task or a tween. Every wait lasts at least until the next frame.
struct Wait {
    enum class Clock { Frames, Game, Real } clock;
    double length;
};

inline Wait NextFrame() {
    return {Wait::Clock::Frames, 1};
}
inline Wait Frames(int count) {
    return {Wait::Clock::Frames, double(count)};
}
inline Wait Seconds(double seconds) {
    return {Wait::Clock::Game, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {Wait::Clock::Real, seconds};
}

/// `co_await Until([&] { return ready; })` tests its condition once a frame, from the next frame on.
template <class Condition>
struct Until {
    // GCC 12 destroys the captures of a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: the task keeps its locals alive");
    explicit Until(Condition condition) : condition(condition) {}
    Condition condition;
};

/// A function that can wait. It starts at once, runs to its first `co_await`, and ends early when its owner does.
/// The owner is the object whose member function it is, or else its first parameter. Take every other parameter by
/// value, and never make a lambda a task: both would be gone after the first wait.
/// Dropping the returned handle leaves the task running.
class Task {
public:
    class promise_type;

    Task() = default;
    bool IsRunning() const { return job && job->IsRunning(); }
    /// Also stops a task or tween that it started and awaits in one expression.
    void Stop();
    const std::shared_ptr<Job>& GetJob() const { return job; }

private:
    explicit Task(std::shared_ptr<Job> job) : job(std::move(job)) {}
    std::shared_ptr<Job> job;
};

/// Holds at most one running task: `countdown = CountDown();` stops the countdown before it.
class SoleTask {
public:
    SoleTask& operator=(Task next) {
        std::exchange(task, std::move(next)).Stop();
        return *this;
    }
    bool IsRunning() const { return task.IsRunning(); }
    void Stop() { task.Stop(); }

private:
    Task task;
};

class Task::promise_type {
public:
    struct Suspension {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Runs the body from within Coroutine::Resume, like every later stretch of it.
    struct Launch {
        promise_type& promise;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const { promise.Start(); }
        void await_resume() const noexcept {}
    };

    template <class Self, class... Arguments>
    explicit promise_type(Self&& self, Arguments&&...) : owner(self) {}

    Task get_return_object();
    Launch initial_suspend() { return {*this}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Suspension await_transform(Wait wait);

    template <class Condition>
    Suspension await_transform(const Until<Condition>& until) {
        return AwaitCondition(until.condition);
    }

    template <class Handle>
    requires requires(Handle handle) { handle.GetJob(); }
    Suspension await_transform(Handle&& handle) {
        return AwaitJob(handle.GetJob(), !std::is_lvalue_reference_v<Handle>);
    }

private:
    void Start();
    Suspension AwaitCondition(std::function<bool()> condition);
    Suspension AwaitJob(const std::shared_ptr<Job>& job, bool isChild);

    const Owner& owner;
    Coroutine* coroutine = nullptr;
};

}  // namespace nelka
