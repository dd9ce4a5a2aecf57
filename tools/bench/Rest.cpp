// What a screen costs while the player only looks at it.

#include "bench/Meters.h"
#include "bench/Parts.h"
#include "engine/Time.h"
#include "engine/quick/Pace.h"
#include "gallery/Gallery.h"

namespace nelka::bench {
namespace {

/// Long enough for an opening, its rewards' flight and the lively spell after the last tap.
constexpr double settlingSeconds = 3;
constexpr double restSeconds = 4;

/// What the frames of some seconds cost, stepped as the window's own loop would step them and each drawn.
struct Spell {
    double percent = 0;
    double frameMilliseconds = 0;
    int frames = 0;
    int livelyFrames = 0;
};

Spell Run(drive::Driver& game, double seconds) {
    Pace& pace = *Pace::Instance();
    Spell spell;
    double used = 0;
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end; ++spell.frames) {
        const double before = ProcessorMilliseconds();
        game.Step(pace.FrameSeconds());
        Display::Instance()->Draw();
        const double spent = ProcessorMilliseconds() - before;
        pace.NoteFrameCost(spent / 1000);
        used += spent;
        spell.livelyFrames += pace.IsLively();
    }
    spell.percent = used / seconds / 10;
    spell.frameMilliseconds = used / std::max(spell.frames, 1);
    return spell;
}

/// On virtual time, so that the window's pace costs no waiting.
Spell MeasureAtRest(const gallery::Entry& entry, QSize size) {
    drive::Driver game({.size = size});
    entry.Prepare(game);
    entry.Show(game);
    Run(game, settlingSeconds);
    return Run(game, restSeconds);
}

}  // namespace

/// Each gallery entry is a screen that can sit open: the menu with every event on, popups, panels, the board. One
/// where something that will end moves on (an ad that plays, a picture that loads) is busy, not at rest: it is told
/// apart.
Json MeasureRest(const Request& request) {
    Worst busiest;
    // Taken as the most frames between two, so that the worst is the choppiest.
    Worst choppiest;
    for (const auto& [name, entry] : gallery::Entries()) {
        if (!gallery::IsWanted(name, request.screens)) continue;
        const Spell spell = MeasureAtRest(entry, request.size);
        const bool isBusy = spell.livelyFrames * 2 > spell.frames;
        Tell(QString::asprintf("%5.1f %%  %4.1f frames a second of %4.1f ms%s  ", spell.percent,
                               spell.frames / restSeconds, spell.frameMilliseconds, isBusy ? ", busy" : "") +
             name);
        if (isBusy) continue;
        busiest.Take(spell.percent, name);
        choppiest.Take(restSeconds / std::max(spell.frames, 1), name);
    }
    if (busiest.name.isEmpty()) throw Failure("no screen at rest has such a name");
    Tell(QString::asprintf("%5.1f %%  the busiest screen at rest, ", busiest.figure) + busiest.name);
    const double fewestFrames = 1 / choppiest.figure;
    Tell(QString::asprintf("%5.1f frames a second, the fewest at rest, ", fewestFrames) + choppiest.name);
    return {{"rest_cpu_percent", busiest.figure}, {"rest_fewest_frames_per_second", fewestFrames}};
}

}  // namespace nelka::bench
