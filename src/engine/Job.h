#pragma once

#include <memory>

#include "engine/Owner.h"

namespace nelka {

/// Work that the loop advances once a frame until it ends: a task or a tween.
class Job : public std::enable_shared_from_this<Job> {
public:
    virtual ~Job() = default;

    /// Hands the job to its owner and to the loop. The job of a dead owner stops at once.
    void Begin(const Owner& owner);
    /// Ends the job where it stands. No completion runs.
    void Stop();
    bool IsRunning() const { return running; }

    virtual void Step() = 0;

    /// A task that awaits this job goes on in the very frame in which the job completes.
    void WakeOnCompletion(const std::shared_ptr<Job>& task) { waiter = task; }

protected:
    void Complete();
    /// Lets go of whatever the job holds.
    virtual void Release() {}

private:
    bool running = true;
    std::weak_ptr<Job> waiter;
};

}  // namespace nelka
