/*
 * Runs delayed calls and ends what an owner has started. Life is marked dead before the jobs are
 * stopped, so a guarded callback reached during the stopping already does nothing.
 */
#include "engine/Owner.h"

#include "engine/Failure.h"
#include "engine/Task.h"

namespace nelka {
namespace {

Task CallAfter(Owner&, Wait wait, std::function<void()> action) {
    co_await wait;
    if (action) action();
}

}  // namespace

Owner::~Owner() {
    EndLife();
}

void Owner::After(double seconds, std::function<void()> action) {
    CallAfter(*this, Seconds(seconds), std::move(action));
}

void Owner::AfterReal(double seconds, std::function<void()> action) {
    CallAfter(*this, RealSeconds(seconds), std::move(action));
}

void Owner::StopJobs() {
    // The list is taken out first, so a job added during a Stop does not disturb the walk.
    for (const std::weak_ptr<Job>& entry : std::exchange(life->jobs, {})) {
        if (const std::shared_ptr<Job> job = entry.lock()) job->Stop();
    }
}

void Owner::EndLife() {
    life->alive = false;
    StopJobs();
}

void FailOnDeadReference() {
    throw Failure("an object was used after it had been destroyed");
}

}  // namespace nelka
