#include <benchmark/benchmark.h>

#include "bench/FrameTimes.h"
#include "drive/BoardPlayer.h"
#include "play/level/LevelInfo.h"
#include "play/scene/GameManager.h"

namespace nelka {
namespace {

void EnterLargestBoard(drive::Driver& game) {
    const auto tileCount = [](int index) { return LevelInfo::BuiltIn(index).LastStage().TileCount(); };
    const int largest = std::ranges::max(std::views::iota(0, LevelInfo::Count()), {}, tileCount);
    game.Run(QString("player %1").arg(largest));
    game.Run({"start", "enter_level"});
    if (drive::CurrentLevel().progressLevel.HasSecondStage()) drive::CurrentLevel().levelGenerator.stage = 2;
}

/// From the level's data to the first drawn frame.
void BuildLargestBoard(benchmark::State& state) {
    drive::Driver game({});
    EnterLargestBoard(game);
    while (state.KeepRunning()) {
        drive::CurrentLevel().ChangeState(Level::START);
        game.Step();
        Display::Instance()->Draw();
    }
    state.counters["tiles"] = double(drive::CurrentLevel().board.tileManager.tiles.size());
}

/// Every frame of a whole level at 540x960: the fall-in, a shuffle, and the bot's way to the last triple.
void PlayLargestBoard(benchmark::State& state) {
    drive::Driver game({});
    EnterLargestBoard(game);
    drive::CurrentLevel().ChangeState(Level::START);
    game.Step();
    FrameTimes frames(game);
    drive::BoardPlayer player(game);
    while (state.KeepRunning()) {
        player.AwaitInput();
        drive::CurrentLevel().board.powerupSystems.Use(Powerups::Shuffle);
        player.Win();
    }
    frames.Report(state);
}

BENCHMARK(BuildLargestBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayLargestBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nelka
