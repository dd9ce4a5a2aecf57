#include <benchmark/benchmark.h>

#include <ctime>

#include "drive/BoardPlayer.h"
#include "play/level/LevelInfo.h"
#include "play/scene/GameManager.h"

namespace nelka {
namespace {

/// Processor time, so that a busy machine does not count against the game.
double Milliseconds() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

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
    Display::Instance()->Draw();

    std::vector<double> frames;
    double began = 0;
    const Owner listener;
    game.loop.frameBegan.Add(listener, [&] { began = Milliseconds(); });
    game.stepped.Add(listener, [&] {
        Display::Instance()->Draw();
        frames.push_back(Milliseconds() - began);
    });
    drive::BoardPlayer player(game);
    while (state.KeepRunning()) {
        player.AwaitInput();
        drive::CurrentLevel().board.powerupSystems.Use(Powerups::Shuffle);
        player.Win();
    }
    std::ranges::sort(frames);
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
}

BENCHMARK(BuildLargestBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayLargestBoard)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nelka
