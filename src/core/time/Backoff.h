#pragma once

#include "engine/Owner.h"

namespace nelka {

/// Tries something again after ever longer waits of game time.
///     nakama.Read({*this, onSuccess, [this] { retry.Schedule([this] { Read(); }); }});
class Backoff : private Owner {
public:
    explicit Backoff(double growth) : growth(growth) {}

    /// Calls `attempt` after the current wait, in place of one that is pending, and makes the next wait longer.
    void Schedule(std::function<void()> attempt) {
        StopJobs();
        After(wait, std::move(attempt));
        wait *= growth;
    }

    /// Drops a pending attempt, and keeps the wait.
    void Cancel() { StopJobs(); }

    /// Drops a pending attempt.
    void Reset(double firstWait = 1) {
        StopJobs();
        wait = firstWait;
    }

private:
    const double growth;
    double wait = 1;
};

}  // namespace nelka
