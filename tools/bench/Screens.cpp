#include "bench/Meters.h"
#include "bench/Parts.h"
#include "core/startup/GameInitializer.h"
#include "drive/Finder.h"
#include "engine/Time.h"
#include "gallery/Gallery.h"

namespace nelka::bench {
namespace {

/// Draws every frame and keeps the longest. A change of scene, which the curtain or the loading picture covers, is
/// not a screen's opening and is kept apart.
class OpeningMeter : public Owner {
public:
    explicit OpeningMeter(drive::Driver& game) {
        game.stepping.Add(*this, &OpeningMeter::BeginFrame);
        game.stepped.Add(*this, &OpeningMeter::EndFrame);
        if (game.IsRunning()) EndFrame();
        longest = longestOfScenes = spentOnMaking = 0;
    }

    double longest = 0;
    double longestOfScenes = 0;

private:
    static size_t OverlayCount() { return Display::LayerNode(Layer::Overlays).ChildNodes().size(); }

    /// A tap or a gallery entry opens an overlay between two frames, so that time counts too; the bots' does not.
    void BeginFrame() {
        if (!Display::Instance() || !scene || OverlayCount() <= overlayCount) began = ProcessorMilliseconds();
    }

    void EndFrame() {
        if (!Display::Instance()) return;
        Display::Instance()->Draw();
        const std::vector<Node> scenes = Display::LayerNode(Layer::Scene).ChildNodes();
        const bool isLoading = !scene || GameInitializer::Instance().IsLoadingScene();
        double& record = isLoading ? longestOfScenes : longest;
        // A popup is made in one frame at no size, and has its first pixels in the next.
        const double spent = ProcessorMilliseconds() - began;
        record = std::max(record, spent + spentOnMaking);
        spentOnMaking = !isLoading && OverlayCount() > overlayCount ? spent : 0;
        scene = scenes.empty() ? Node() : scenes.front();
        overlayCount = OverlayCount();
        began = ProcessorMilliseconds();
    }

    Node scene;
    size_t overlayCount = 0;
    double began = 0;
    double spentOnMaking = 0;
};

}  // namespace

/// In a new game, which has compiled and drawn only what lay on its way home.
double MeasureOpening(const gallery::Entry& entry, double& slowestScene) {
    drive::Driver game({});
    entry.Prepare(game);
    const OpeningMeter meter(game);
    entry.Show(game);
    slowestScene = std::max(slowestScene, meter.longestOfScenes);
    return meter.longest;
}

/// Each entry twice in a row: as in the game's first run, where a screen finds kept only what the screens before it
/// made, and as in a run after one that opened it, which kept what it made.
Json MeasureScreens(const Request& request) {
    Worst firstRun, laterRun;
    double slowestScene = 0;
    for (const auto& [name, entry] : gallery::Entries()) {
        if (!gallery::IsWanted(name, request.screens)) continue;
        const double first = MeasureOpening(entry, slowestScene);
        const double later = MeasureOpening(entry, slowestScene);
        Tell(QString::asprintf("%6.1f ms  %6.1f ms in the first run  ", later, first) + name);
        firstRun.Take(first, name);
        laterRun.Take(later, name);
    }
    if (laterRun.name.isEmpty()) throw Failure("no screen has such a name");
    Tell(QString::asprintf("%6.1f ms  the longest frame of a change of scene", slowestScene));
    Tell(QString::asprintf("%6.1f ms  the slowest first opening in the first run, ", firstRun.figure) + firstRun.name);
    Tell(QString::asprintf("%6.1f ms  the slowest first opening in a later run, ", laterRun.figure) + laterRun.name);
    return {{"overlay_open_ms", laterRun.figure}};
}

}  // namespace nelka::bench
