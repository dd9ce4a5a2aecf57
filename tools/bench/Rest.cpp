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

/// Frames as the window's own loop would step them, each drawn; answers the processor used in that time.
double PercentOver(drive::Driver& game, double seconds, int& framesDrawn) {
    Pace& pace = *Pace::Instance();
    double used = 0;
    for (const double end = Time::RealTime() + seconds; Time::RealTime() < end; ++framesDrawn) {
        const double before = ProcessorMilliseconds();
        game.Step(pace.FrameSeconds());
        Display::Instance()->Draw();
        const double spent = ProcessorMilliseconds() - before;
        pace.NoteFrameCost(spent / 1000);
        used += spent;
    }
    return used / seconds / 10;
}

/// On virtual time, so that the window's pace costs no waiting.
double MeasureAtRest(const gallery::Entry& entry, int& framesDrawn) {
    drive::Driver game({});
    entry.Prepare(game);
    entry.Show(game);
    PercentOver(game, settlingSeconds, framesDrawn);
    framesDrawn = 0;
    return PercentOver(game, restSeconds, framesDrawn);
}

}  // namespace

/// Each gallery entry is a screen that can sit open: the menu with every event on, popups, panels, the board.
Json MeasureRest(const Request& request) {
    Worst busiest;
    for (const auto& [name, entry] : gallery::Entries()) {
        if (!gallery::IsWanted(name, request.screens)) continue;
        int framesDrawn = 0;
        const double percent = MeasureAtRest(entry, framesDrawn);
        Tell(QString::asprintf("%5.1f %%  %4.1f frames a second  ", percent, framesDrawn / restSeconds) + name);
        busiest.Take(percent, name);
    }
    if (busiest.name.isEmpty()) throw Failure("no screen has such a name");
    Tell(QString::asprintf("%5.1f %%  the busiest screen at rest, ", busiest.figure) + busiest.name);
    return {{"rest_cpu_percent", busiest.figure}};
}

}  // namespace nelka::bench
