#include "home/menu/TurnQueue.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace nelka {
namespace {

/// Long enough to bridge the gap between a popup and the flight or popup that follows from it.
constexpr double calmSeconds = 0.3;

}  // namespace

void TurnQueue::Add(const Owner& owner, std::function<void()> action) {
    turns.emplace_back(owner.Guard(std::move(action)));
    if (!serving.IsRunning()) serving = Serve();
}

Task TurnQueue::Serve() {
    double calmFor = 0;
    while (!turns.empty()) {
        co_await NextFrame();
        calmFor = isCalm() ? calmFor + Time::RealDeltaTime() : 0;
        if (calmFor < calmSeconds) continue;
        const auto turn = std::move(turns.front());
        turns.pop_front();
        Log::Shield(turn);
    }
}

}  // namespace nelka
