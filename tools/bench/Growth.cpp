#include "bench/Meters.h"
#include "bench/Parts.h"
#include "engine/Time.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka::bench {
namespace {

double MemoryAtLevel(drive::Driver& game, int level) {
    while (SaveAndLoadData::LevelIndex() + 1 < level) {
        game.Run({"level", "play win", "home", "dismiss"});
        // Asking empties the driver's own logs, which the game does not have.
        game.Run({"calls", "events"});
    }
    Tell(QString::asprintf("level %d: %.1f MiB", level, ResidentMebibytes()));
    return ResidentMebibytes();
}

}  // namespace

Json MeasureGrowth(const Request&) {
    drive::Driver game({});
    // Often enough for every screen to make its pictures.
    constexpr int drawnEvery = 20;
    game.stepped.Add(game, [] {
        if (Time::FrameCount() % drawnEvery == 0) Display::Instance()->Draw();
    });
    game.Run({"player 4", "start", "dismiss"});
    const double early = MemoryAtLevel(game, 20);
    for (int level = 40; level < 120; level += 20) MemoryAtLevel(game, level);
    return {{"rss_growth_mib", MemoryAtLevel(game, 120) - early}};
}

}  // namespace nelka::bench
