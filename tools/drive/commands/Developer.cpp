// What a developer looks at: the log, and screens that have had no set-up.

#include "core/startup/GameInitializer.h"
#include "drive/Command.h"
#include "drive/Finder.h"
#include "play/scene/LevelLaunch.h"
#include "services/devtool/ScreenList.h"

namespace nelka::drive {
namespace {

/// Lists have many buttons that all do the same.
QStringList DistinctButtons(const Node& screen) {
    QStringList names;
    for (const Node& button : TappableNodes(screen)) names << button.Name();
    names.removeDuplicates();
    return names;
}

// Clearing first leaves the new screen alone on display, whatever the last tap had opened.
Node OpenBare(Driver& game, const ListedScreen& screen) {
    ClientCoordinator::Instance()->Clear();
    const Node node = screen.open().node;
    game.Wait(0.6);
    return node;
}

/// A button may have led into a level or out of it.
void ReturnTo(Driver& game, Scenes scene) {
    const auto hasArrived = [] { return !GameInitializer::Instance().IsLoadingScene(); };
    game.WaitUntil("the scene", hasArrived);
    // Checked only after loading has ended, because the active scene may still change until then.
    // The second wait is for the scene that this function itself asks for.
    if (GameInitializer::Instance().aciveScene() == scene) return;
    scene == Scenes::Game ? LaunchLevel() : GoHome();
    game.WaitUntil("the scene", hasArrived);
}

// The first opening only gathers the names. Each button then gets a freshly opened screen and is
// found again by name, since the tap before it may have closed or changed the screen.
void TryScreen(Driver& game, const ListedScreen& screen) {
    const Scenes scene = GameInitializer::Instance().aciveScene();
    const QStringList buttons = DistinctButtons(OpenBare(game, screen));
    game.Run({"back", "wait 0.6"});
    for (const QString& name : buttons) {
        const Node button = OpenBare(game, screen).Find(name);
        // A button that cannot be tapped on the fresh screen is passed over without a failure.
        if (CanTap(button)) game.Tap(button.ScreenPosition());
        game.Wait(0.6);
        ReturnTo(game, scene);
    }
    ClientCoordinator::Instance()->Clear();
}

}  // namespace

DRIVE_QUERY(log) {
    return Log::RecentLines().join('\n');
}

DRIVE_QUERY(try_screens) {
    game.RequireRunning();
    const QString wanted = words.AtEnd() ? QString() : words.Word();
    Json tried = Json::array();
    for (const ListedScreen& screen : AllScreens()) {
        // A word after the command narrows the run to the screens whose names begin with it.
        if (!screen.name.startsWith(wanted)) continue;
        try {
            TryScreen(game, screen);
        } catch (const Failure& failure) {
            // One run covers many screens, so the name goes in front of the reason. The first
            // failure ends the run.
            throw Failure(screen.name + ": " + failure.Reason());
        }
        tried.push_back(screen.name);
    }
    return tried;
}

}  // namespace nelka::drive
