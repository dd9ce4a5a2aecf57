#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "drive/Finder.h"
#include "engine/Widgets.h"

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

/// Through a hundred records, at so many pixels a frame: the fastest flick, and the pace of the buttons to either end.
void ScrollLeaderboard(benchmark::State& state) {
    drive::Driver game({});
    game.Run({"player 120", "start", "dismiss", "tap leaderboardTab", "wait 1"});
    FrameTimes frames(game);
    const auto list = As<ScrollList>(drive::FindNode("LeaderBoardTab.scrollRect"));
    while (state.KeepRunning()) {
        for (double offset = 0; offset < list.MaxOffset(); offset += double(state.range(0))) {
            list.SetOffset(offset);
            game.Step();
        }
    }
    frames.Report(state);
}

BENCHMARK(OpenLeaderboard)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ScrollLeaderboard)->Arg(100)->Arg(450)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

}  // namespace nelka
