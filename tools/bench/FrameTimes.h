#pragma once

#include <benchmark/benchmark.h>

#include <ctime>

#include "drive/Driver.h"

namespace nelka {

/// Draws every frame of a game while it lives, and notes what each one cost.
class FrameTimes : private Owner {
public:
    explicit FrameTimes(drive::Driver& game) {
        Display::Instance()->Draw();
        game.loop.frameBegan.Add(*this, [this] { began = Milliseconds(); });
        game.stepped.Add(*this, [this] {
            Display::Instance()->Draw();
            frames.push_back(Milliseconds() - began);
        });
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(frames);
        state.counters["frames"] = double(frames.size());
        state.counters["median_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
        state.counters["worst_ms"] = frames.back();
    }

private:
    /// Processor time, so that a busy machine does not count against the game.
    static double Milliseconds() { return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC; }

    std::vector<double> frames;
    double began = 0;
};

}  // namespace nelka
