#pragma once

#include <deque>

#include "engine/Task.h"

namespace nelka {

/// Lets whatever wants the player's attention unasked have it one at a time, in the order of asking.
class TurnQueue : public Owner {
public:
    /// A turn begins once `isCalm` has held for a moment.
    explicit TurnQueue(std::function<bool()> isCalm) : isCalm(std::move(isCalm)) {}

    /// The turn lapses if its owner goes first.
    void Add(const Owner& owner, std::function<void()> action);
    bool IsEmpty() const { return turns.empty(); }

private:
    Task Serve();

    const std::function<bool()> isCalm;
    std::deque<std::function<void()>> turns;
    SoleTask serving;
};

}  // namespace nelka
