// What the player sees from one frame to the next, as a film of it.

#include <QDir>

#include "core/overlay/ClientCoordinator.h"
#include "drive/Command.h"
#include "drive/Finder.h"

namespace nelka::drive {
namespace {

constexpr int framesPerSecond = 30;

/// The overlay or scene whose art the screen shows: the holder of the backdrop in sight. A scene is named after its
/// template.
QString ScreenInSight() {
    const Node scenes = Display::LayerNode(Layer::Scene);
    for (Node node = Display::ArtInSight(); node; node = node.Parent()) {
        if (const Overlay* const overlay = BehaviourOn<Overlay>(node)) return ClassName(*overlay);
        if (node.Parent() == scenes) return node.Name();
    }
    return "nothing";
}

}  // namespace

/// `sights SECONDS [FOLDER]`: runs that long at 30 frames a second, drawing each frame (into FOLDER as 0001.png and
/// on), and tells the screens that were in sight, one after the other.
DRIVE_QUERY(sights) {
    game.RequireRunning();
    const int frames = qRound(words.Number() * framesPerSecond);
    const QString folder = words.AtEnd() ? QString() : words.Word();
    if (!folder.isEmpty() && !QDir().mkpath(folder)) throw Failure("cannot make " + folder);
    Json screens = Json::array();
    for (int frame = 1; frame <= frames; ++frame) {
        game.Step(1.0 / framesPerSecond);
        if (folder.isEmpty()) {
            Display::Instance()->Draw();
        } else {
            game.Shot(QDir(folder).filePath(QString("%1.png").arg(frame, 4, 10, QChar('0'))));
        }
        const Json screen = ScreenInSight();
        if (screens.empty() || screens.back() != screen) screens.push_back(screen);
    }
    return screens;
}

}  // namespace nelka::drive
