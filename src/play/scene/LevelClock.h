#pragma once

#include "engine/Event.h"
#include "engine/Task.h"

namespace nelka {

/// The countdown of a daily puzzle. It runs in real time, but only while the player can play.
class LevelClock : public Owner {
public:
    explicit LevelClock(std::function<bool()> canPlay) : canPlay(std::move(canPlay)) {}

    /// Starts anew from that many seconds.
    void Start(int seconds);
    void Stop() { ticking.Stop(); }

    bool isTimeFinish = false;
    int remainingSeconds = 0;

    Event<int> ticked;
    Event<> ranOut;

private:
    Task UpdateTimer();

    std::function<bool()> canPlay;
    SoleTask ticking;
};

}  // namespace nelka
