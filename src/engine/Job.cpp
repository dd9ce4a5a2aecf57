/*
 * Puts a job under its owner's life and into the loop's schedule, and ends it so that Stop calls
 * Release at most once.
 */
#include "engine/Job.h"

#include "engine/Loop.h"

namespace nelka {

void Job::Begin(const Owner& owner) {
    Life& life = *owner.GetLife();
    if (!life.alive) return Stop();
    std::erase_if(life.jobs, [](const std::weak_ptr<Job>& job) { return job.expired(); });
    life.jobs.push_back(weak_from_this());
    Loop::Current().Schedule(shared_from_this());
}

void Job::Stop() {
    if (std::exchange(running, false)) Release();
}

// Stopping first means that IsRunning is already false when the waiting task steps.
void Job::Complete() {
    Stop();
    if (const std::shared_ptr<Job> task = waiter.lock(); task && task->IsRunning()) task->Step();
}

}  // namespace nelka
