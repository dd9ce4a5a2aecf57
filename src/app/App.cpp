/*
 * Builds one run of the game out of its settings and keeps it going. The constructor lays the
 * settings over the loaded configuration, picks the platform parts and the transport, makes the
 * display and calls StartOver, which builds a Game with its services and scenes. A restart request
 * replaces only that Game, while the profile, the transport and the display stay. Run and Quit
 * both end by committing the profile.
 */
#include "app/App.h"

#include "app/EmbeddedTransport.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "core/ServiceLocator.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/saving/UnsavedNotice.h"
#include "core/startup/GameInitializer.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "local_server/LocalServer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/os/DesktopOs.h"
#include "platform/os/HeadlessOs.h"
#include "services/analytics/FirebaseInit.h"
#include "services/devtool/DevTool.h"

namespace nelka {
namespace {

void Override(QString& value, const QString& setting) {
    if (!setting.isEmpty()) value = setting;
}

GameData ConfigurationFor(const Settings& settings) {
    GameData data = GameData::Load();
    data.market = settings.market.value_or(data.market);
    // Asks whether the setting was given, not what it says, so a given false (--region abroad) is
    // copied too.
    if (settings.inIran) data.inIran = settings.inIran;
    Override(data.nakamaConfigData._localKey, settings.serverKey);
    Override(data.nakamaConfigData._key, settings.serverKey);
    Override(data.probeUrl, settings.probeUrl);
    Override(data.contentUrl, settings.contentUrl);
    Override(data.supportEmail, settings.supportEmail);
    // Stands after the market is settled, so the page is filed under the market that this run
    // really uses.
    if (!settings.storePage.isEmpty()) data.storePages[data.market] = settings.storePage;
    return data;
}

/// Empties the registry when it goes, also if a service's constructor throws.
struct Registry {
    ~Registry() { ServiceLocator::Reset(); }
};

}  // namespace

/// What is made anew when the game starts over from its first scene.
class App::Game {
public:
    explicit Game(const GameData& gameData) : initializer(gameData), eventLog(gameData.sandbox) {
        RegisterServices(gameData);
        initializer.OnServicesRegistered();
        DefineScenes(scenes);
        // Comes last: the scene must have been defined, and the services are registered before any
        // scene is activated.
        scenes.Activate(int(Scenes::Loading));
    }

    GameInitializer initializer;

private:
    FirebaseInit eventLog;
    ClientCoordinator overlays;
    SceneManager scenes;
    // Declared last and so destroyed first: the services go while the other members still exist.
    // It also runs when the constructor's body throws, since all members are complete by then.
    Registry registry;
};

App::App(const Settings& given, Host host)
    : gameData(ConfigurationFor(given)), settings(given), profile(settings.profile) {
    if (host.headless) {
        os = std::make_unique<HeadlessOs>(settings.deviceId);
        audio = std::make_unique<SilentOutput>();
    } else {
        os = std::make_unique<DesktopOs>(settings.deviceId);
        audio = OpenSpeaker();
    }
    Connect(host.server);
    display = std::make_unique<Display>(host.headless ? Display::Headless : Display::Windowed, host.pixels);
    // Needs the display, whose layers it empties.
    StartOver();
    WatchSaving();
}

// Stands here because the header only declares the types behind most of the pointers, and deleting
// them needs their definitions.
App::~App() = default;

void App::Connect(local::LocalServer* server) {
    const NakamaConfigData& config = gameData.nakamaConfigData;
    // A server named in the settings wins even over the host's. Without one, the configured
    // address is used only if it is not local and the host brought no server.
    if (!settings.server.isEmpty() || (!config.IsLocal() && !server)) {
        transport = std::make_unique<NetworkTransport>(settings.server.isEmpty() ? config.Address() : settings.server);
        return;
    }
    if (!server) {
        ownServer = std::make_unique<local::LocalServer>(local::Options{
            .dataFolder = profile.PathOf("server"), .serverKey = config.key(), .clock = DeviceClock::UtcNow});
    }
    // Keeps a reference to the server. ownServer is declared before transport, so it is destroyed
    // after it.
    transport = std::make_unique<EmbeddedTransport>(server ? *server : *ownServer);
}

void App::StartOver() {
    for (const Layer layer : {Layer::Toasts, Layer::Curtain, Layer::Effects, Layer::Overlays, Layer::Scene}) {
        Display::LayerNode(layer).DestroyChildren();
    }
    // The old game must be gone before the new one is made. With the assignment alone, the old
    // Registry would go last and empty the registry that the new game has just filled.
    game.reset();
    game = std::make_unique<Game>(gameData);
    if (settings.dev) Instantiate<DevTool>(Display::LayerNode(Layer::Toasts), settings.testHost);
    // Whoever asks is among what is about to be destroyed, so it happens between two frames.
    game->initializer.restartRequested.Add(*this,
                                           [this] { Loop::Post(game->initializer.Guard([this] { StartOver(); })); });
}

/// Each frame commits what it changed; one whose commit fails holds the game until a later one succeeds.
Task App::WatchSaving() {
    while (true) {
        co_await NextFrame();
        UnsavedNotice::ShowIfUnsaved(game && game->initializer.aciveScene() == Scenes::Game);
    }
}

void App::Run() {
    display->Run();
    profile.Commit();
}

void App::Quit() {
    // Raised before the commit, so that what the listeners write to the profile is still part of
    // it.
    Log::Shield([] { Loop::Current().quitting.Raise(); });
    profile.Commit();
}

}  // namespace nelka
