/*
 * Times a windowed game from the start of its process to the first drawn frame and to the menu,
 * then takes processor use and memory with the menu at rest, and last checks that a hidden window
 * draws nothing. One frame counter, raised by the display's drawn signal, serves all these phases
 * and goes back to zero before each count.
 */
#include <QGuiApplication>
#include <QWindow>

#include "bench/Meters.h"
#include "bench/Parts.h"
#include "core/startup/GameInitializer.h"
#include "engine/Time.h"

namespace nelka::bench {

Json MeasureLiveGame(const Request& request) {
    const auto sinceStart = [&] { return double(SteadyNanoseconds() - request.startedAtNs) / 1e6; };
    drive::Driver game({.profile = request.profile, .inWindow = true});
    game.Run({busiestDay, "launch"});
    int framesDrawn = 0;
    Json figures;
    Display::Instance()->drawn.Add(game, [&] {
        ++framesDrawn;
        if (figures.contains("first_frame_ms")) return;
        figures["first_frame_ms"] = sinceStart();
        Tell(QString::asprintf("first frame: %.0f ms of processor time", ProcessorMilliseconds()));
    });
    game.WaitUntil("the menu", [] { return GameInitializer::Instance().aciveScene() == Scenes::MainMnu; });
    // The scene can turn to the menu before anything of it is drawn, so the count is captured here
    // and one more frame has to follow.
    game.WaitUntil("its picture", [&, before = framesDrawn] { return framesDrawn > before; });
    figures["menu_ms"] = sinceStart();
    Tell(QString::asprintf("menu: %.0f ms of processor time, %.1f MiB", ProcessorMilliseconds(), ResidentMebibytes()));

    // A player has to get past the day's popups before the menu is at rest, so their memory counts.
    game.Run("dismiss");
    constexpr double idleSeconds = 10;
    framesDrawn = 0;
    figures["idle_cpu_percent"] = ProcessorPercentOver(game, idleSeconds);
    figures["rss_menu_mib"] = ResidentMebibytes();
    Tell(QString("idle: %1 frames drawn a second on %2")
             .arg(framesDrawn / idleSeconds)
             .arg(QGuiApplication::platformName()));

    QGuiApplication::topLevelWindows().first()->hide();
    // Frames drawn within this second are left out, as the count restarts after it.
    game.Wait(1);
    framesDrawn = 0;
    Tell(QString::asprintf("hidden: %.1f %% of a processor", ProcessorPercentOver(game, 2)));
    if (framesDrawn > 0) throw Failure("frames are drawn while the window is hidden");
    return figures;
}

}  // namespace nelka::bench
