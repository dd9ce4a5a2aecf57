/*
 * Leads the game from registered services to a running main menu. ProcessGameVersion compares the
 * build with the server's version data and either goes on to CheckData or stops at an update
 * notice. CheckData settles the player's state, has the content catalogue updated and then loads
 * the menu scene, whose two callbacks start the story or the music and place the chests. Other
 * code reaches the object through Instance(), which works from the end of its constructor until
 * its destruction.
 */
#include "core/startup/GameInitializer.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetLoader.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/DataCheck.h"
#include "core/startup/LoadingScene.h"
#include "core/startup/Panel_UpdateNotice.h"
#include "core/startup/VersionData.h"
#include "engine/Time.h"
#include "events/chests/ChestManager.h"
#include "home/dialogue/Panel_Prologue.h"
#include "home/menu/MenuPort.h"
#include "platform/os/Os.h"
#include "platform/store/DeviceStore.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/NakamaManager.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"

namespace nelka {
namespace {

GameInitializer* instance = nullptr;

bool OffersPurchases(const GameData& data) {
    // Outside GooglePlay the answer is yes. On GooglePlay a configured `inIran` decides, and the
    // device's time zone counts when it is unset: Europe/Paris then gives no, Asia/Tehran yes.
    return data.market != Market::GooglePlay || data.inIran.value_or(DeviceClock::ZoneName() == "Asia/Tehran");
}

void RecordVersionCode(int code) {
    auto codes = DeviceStore::Load(SaveAndLoadData::playerClientVersionCodes, std::vector<int>());
    // Keeps each code once, in the order of first use: with 10 and 12 stored, running 10 again
    // changes nothing. The support report relies on this when it takes out the current code.
    if (std::ranges::count(codes, code) > 0) return;
    codes.push_back(code);
    DeviceStore::Save(SaveAndLoadData::playerClientVersionCodes, codes);
}

void PlaceChests() {
    // A failure here is reported and goes no further, so the menu stays usable without its chests
    // placed.
    try {
        ServiceLocator::Find<ChestManager>().OpenChestsWithLevelNumber(SaveAndLoadData::LevelIndex() + 1);
    } catch (const Failure& failure) {
        BIManager::GameAnalyticsError("MANAGER:CHEST PATCH ERROR=>" + failure.Reason());
    }
}

}  // namespace

// `hasPurchase` must be worked out from `gameData`, not from `configuration`, which has been moved
// from by then. This relies on `gameData` being declared first in the class, as members are
// initialised in that order.
GameInitializer::GameInitializer(GameData configuration)
    : gameData(std::move(configuration)), hasPurchase(OffersPurchases(gameData)) {
    instance = this;
}

GameInitializer::~GameInitializer() {
    // If a newer object has already taken over the pointer, the older one's end must not clear it.
    if (instance == this) instance = nullptr;
}

GameInitializer& GameInitializer::Instance() {
    if (!instance) throw Failure("the game has not been started");
    return *instance;
}

void GameInitializer::OnServicesRegistered() {
    currentGameState = GameStates::Start;
    ServiceLocator::Find<BIManager>().Setup(ServiceLocator::Find<NakamaManager>());
    ServiceLocator::Find<PlayerSegmentManager>().CheckCustomDimensions();
    ServiceLocator::Find<AssetLoader>().TryDownloadRemoteLevels();
    RecordVersionCode(gameData.clientVersionCode);
}

void GameInitializer::ProcessGameVersion() {
    // Offline there is nothing to compare with, so the start goes on without the version check.
    if (!Os::IsInternetReachable()) return CheckData();
    const auto judge = [this](const VersionData& versions) {
        const UpdateNeed need = versions.NeedOf(gameData.clientVersionCode);
        if (need == UpdateNeed::None) return CheckData();
        // The start-up pauses here, as nothing in this branch calls CheckData. The flag tells the
        // notice whether the update is forced.
        OpenOverlay<Panel_UpdateNotice>().Setup(need == UpdateNeed::Forced);
    };
    // The last callback, for a request that fails, also goes on to CheckData, so trouble with the
    // server does not keep the player out.
    ServiceLocator::Find<NakamaManager>().GetStorageObjects<VersionData>(Collections::Version_Control::version_data,
                                                                         {*this, judge, [this] { CheckData(); }});
}

void GameInitializer::CheckData() {
    // Must come before the catalogue update, whose callback loads the menu: the menu's flags have
    // to be set by then.
    RunDataCheck(*this);
    ServiceLocator::Find<AssetLoader>().UpdateCatalogue(Guard([this] { LoadFirstScene(); }));
    ReportWalletPlausibility();
}

void GameInitializer::LoadFirstScene() {
    ServiceLocator::Find<BIManager>().FirebaseCostumeEvent("session_start");
    const auto showProgress = [](double progress) {
        // Looked up at each call, because the callback can outlive the loading screen.
        if (LoadingScene* screen = LoadingScene::Instance()) screen->ShowProgress(progress);
    };
    // No curtain here, since the loading screen shows the progress itself.
    loadScene(
        Scenes::MainMnu, false, showProgress, [this] { OnMenuIsUp(); }, OnMenuIsMade);
}

void GameInitializer::OnMenuIsMade() {
    // The story opens in the frame that makes the home screen, over it: a newcomer's first sight after the loading is
    // the story, never the home screen that it leads to. The story starts the music as it leaves.
    if (!Panel_Prologue::ShowIfDue()) AudioManager::PlayMusic();
}

void GameInitializer::OnMenuIsUp() {
    // Runs as `onComplete`, a frame after the scene was activated. The menu may still be absent,
    // and the chests are placed either way.
    if (MenuPort* menu = MenuPort::Find()) menu->SaveUnsavedCurrenciesAfter(0.2);
    PlaceChests();
}

}  // namespace nelka
