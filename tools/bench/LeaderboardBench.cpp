#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"

namespace nelka {
namespace {

/// From the tap on the tab, through the slide and the three reads, until the list stands.
void OpenLeaderboard(benchmark::State& state) {
    drive::Driver game({});
    game.Run({"player 120", "start", "dismiss"});
    FrameTimes frames(game);
    while (state.KeepRunning()) game.Run({"tap leaderboardTab", "wait 1"});
    frames.Report(state);
}

/// Drags through a hundred records, and then races from end to end with the two buttons.
void ScrollLeaderboard(benchmark::State& state) {
    drive::Driver game({});
    game.Run({"player 120", "start", "dismiss", "tap leaderboardTab", "wait 1"});
    FrameTimes frames(game);
    while (state.KeepRunning()) {
        for (int drag = 0; drag < 8; ++drag) game.Run({"drag 700 1450 700 900", "wait 0.3"});
        game.Run({"tap topButtom", "wait 0.5", "tap bottomButtom", "wait 0.5"});
    }
    frames.Report(state);
}

BENCHMARK(OpenLeaderboard)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ScrollLeaderboard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace nelka
