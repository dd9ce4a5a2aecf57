/*
 * Queues work and runs it in order from a zero-interval timer, which fires once per round of the
 * event loop.
 */
#include "local_server/main/Backlog.h"

namespace nelka::local {
namespace {

constexpr qint64 SliceNanoseconds = 1'000'000;

}  // namespace

Backlog::Backlog() {
    slices.setInterval(0);
    slices.callOnTimeout([this] { Work(); });
}

bool Backlog::Add(std::function<void()> work) {
    if (waiting.size() >= MaxWaiting) return false;
    waiting.push_back(std::move(work));
    if (!slices.isActive()) slices.start();
    return true;
}

void Backlog::Work() {
    QElapsedTimer slice;
    slice.start();
    // Time is checked only between items, so a long one overruns its slice.
    while (!waiting.empty() && slice.nsecsElapsed() < SliceNanoseconds) {
        const std::function<void()> work = std::move(waiting.front());
        waiting.pop_front();
        work();
    }
    // Left running, the timer would keep an idle loop spinning.
    if (waiting.empty()) slices.stop();
}

}  // namespace nelka::local
