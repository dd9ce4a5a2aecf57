/*
 * Drives the game one frame at a time: the clocks advance first, then posted work, events and jobs
 * run in a fixed order. An exception from a callback or a job's step becomes a logged fault, and
 * the rest of the frame still runs. Only the queue of posted work has a lock, since Post may come
 * from another thread.
 */
#include "engine/Loop.h"

#include <mutex>

#include "engine/Failure.h"
#include "engine/Job.h"
#include "engine/Log.h"

namespace nelka {
namespace {

/// After a hitch the game's animations go on from where they were instead of jumping to their end.
constexpr double longestGameStep = 0.1;

Loop* current = nullptr;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Swapping the queue out lets the work run unlocked: it may itself post, and what it posts waits
// for the next frame.
std::vector<std::function<void()>> TakePosted() {
    const std::scoped_lock lock(postedMutex);
    return std::exchange(posted, {});
}

void RaiseShielded(const Event<>& phase) {
    Log::Shield([&] { phase.Raise(); });
}

}  // namespace

Random& Random::Shared() {
    return Loop::Current().random;
}

Loop::Loop(uint64_t seed) : random(seed) {
    if (current) throw Failure("there is a frame loop already");
    current = this;
}

Loop::~Loop() {
    // The list is emptied first, so a job scheduled during a Stop does not disturb the walk;
    // `current` stays set meanwhile.
    for (const std::shared_ptr<Job>& job : std::exchange(jobs, {})) job->Stop();
    TakePosted();
    current = nullptr;
}

Loop& Loop::Current() {
    if (!current) throw Failure("there is no frame loop");
    return *current;
}

bool Loop::Exists() {
    return current != nullptr;
}

void Loop::Step(double realSeconds) {
    AdvanceClocks(realSeconds);
    for (const auto& work : TakePosted()) Log::Shield(work);
    RaiseShielded(frameBegan);
    RaiseShielded(updating);
    StepJobs();
    RaiseShielded(lateUpdating);
    RaiseShielded(cleaningUp);
    RaiseShielded(frameEnded);
}

void Loop::Run(double seconds) {
    for (int frames = qRound(seconds / frameSeconds); frames > 0; --frames) Step();
}

void Loop::Post(std::function<void()> work) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(work));
}

void Loop::Schedule(std::shared_ptr<Job> job) {
    jobs.push_back(std::move(job));
}

void Loop::SetFocus(bool hasFocus) {
    if (std::exchange(focused, hasFocus) != hasFocus) Log::Shield([&] { focusChanged.Raise(hasFocus); });
}

void Loop::AdvanceClocks(double realSeconds) {
    ++clocks.frame;
    clocks.realDelta = realSeconds;
    // The cap comes before the scale: a hitch of 0.5 seconds at scale 2 moves the game clock by
    // 0.2, the real clock by 0.5.
    clocks.gameDelta = std::min(realSeconds, longestGameStep) * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.game += clocks.gameDelta;
}

void Loop::StepJobs() {
    // Jobs that begin meanwhile are appended, and first stepped in the next frame.
    for (size_t index = 0, count = jobs.size(); index < count; ++index) {
        // Refers to the job and not to its slot, because a Schedule during the step may move the
        // vector's storage.
        Job& job = *jobs[index];
        if (!job.IsRunning()) continue;
        try {
            job.Step();
        } catch (const std::exception&) {
            job.Stop();
            // Rethrows the exception being handled so that Shield can log it, which works only
            // inside this catch block.
            Log::Shield([] { throw; });
        }
    }
    std::erase_if(jobs, [](const std::shared_ptr<Job>& job) { return !job->IsRunning(); });
}

}  // namespace nelka
