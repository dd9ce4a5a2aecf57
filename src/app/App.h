#pragma once

#include <memory>

#include "app/Settings.h"
#include "core/startup/GameData.h"
#include "engine/Display.h"
#include "engine/Task.h"
#include "platform/store/ProfileFolder.h"

namespace nelka {

class AudioOutput;
class Os;
class Transport;
namespace local {
class LocalServer;
}

/// One run of the game on a profile: the stores, the phone's stand-ins, the way to the server, the services, the
/// display and the first scene. Whoever makes it owns the frame loop and steps it. Destroying it without Quit is a
/// kill.
class App : public Owner {
public:
    struct Host {
        /// No window, no speaker, no clipboard, and no link is opened.
        bool headless = false;
        /// Takes the place of the server that the game would embed, and must outlive the run.
        local::LocalServer* server = nullptr;
        QSize pixels = Display::defaultPixels;
    };

    /// Throws a Failure when the content is faulty, or the profile cannot be opened or is in use.
    App(const Settings& given, Host host);
    ~App() override;

    /// Plays in real time until the window is closed or the process is asked to end, and then quits.
    void Run();
    /// Lets everything store what it has to. Nothing but destruction may follow.
    void Quit();

private:
    class Game;

    void Connect(local::LocalServer* server);
    void StartOver();
    Task WatchSaving();

    const GameData gameData;
    const Settings settings;
    ProfileFolder profile;
    std::unique_ptr<Os> os;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<local::LocalServer> ownServer;
    std::unique_ptr<Transport> transport;
    std::unique_ptr<Game> game;
    /// Goes first, so that no screen outlives a service.
    std::unique_ptr<Display> display;
};

}  // namespace nelka
