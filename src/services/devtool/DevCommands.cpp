/*
 * Carries out the overlay's longer commands by driving the game's own services, found through
 * ServiceLocator or as singletons. Commands that move the player first write the new level or room
 * to the stores and only then load a scene, since the scene is to start from the stored values.
 * Work that must wait, such as a download, a scene load or a server's answer, continues in
 * callbacks. The remaining commands only log or return text.
 */
#include "services/devtool/DevCommands.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/content/AssetLoader.h"
#include "core/startup/GameInitializer.h"
#include "engine/Log.h"
#include "events/chests/ChestManager.h"
#include "platform/os/Os.h"
#include "platform/store/ProfileFolder.h"
#include "play/scene/GameManager.h"
#include "play/segments/PlayerSegmentManager.h"
#include "server/NakamaManager.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "services/devtool/ScreenList.h"

namespace nelka::DevCommands {
namespace {

GameInitializer& Game() {
    return GameInitializer::Instance();
}

const AnalyticsService& Analytics() {
    return ServiceLocator::Find<BIManager>().GetAnalyticsService();
}

QString FlagText(bool flag) {
    return flag ? "True" : "False";
}

// The tutorial counters are set to a step far beyond the real ones, so a jump to another level or
// room does not start a tutorial meant for the place skipped.
void SkipTutorials() {
    constexpr int pastEveryStep = 1000;
    Game().lastPlayedTutorial.Set(pastEveryStep);
    Game().tutorialToPlay.Set(pastEveryStep);
    Game().showRoom1Intro = false;
}

// Runs as a callback once the game scene has loaded. The level data is announced first, then the
// change of state, and the tutorial check comes last.
void StartLoadedLevel() {
    EventBroker::CallOnLoadLevelData();
    EventBroker::CallOnChangeState();
    EventBroker::CallOnCheckTutorial();
}

// Writes the index both to the cached value and to the save, then reloads the scene that is active
// now, so the player stays on the same kind of screen in the new room.
void MoveIntoRoom(int roomIndex) {
    SaveAndLoadData::SetCachedRoomIndex(roomIndex);
    PimloSave::Save(SaveAndLoadData::roomIndexID, roomIndex);
    SkipTutorials();
    const Scenes scene = Game().aciveScene();
    // The game scene does not start a level by itself.
    Game().loadScene(scene, true, {}, [scene] {
        if (scene == Scenes::Game) StartLoadedLevel();
    });
}

void ForgetProgress() {
    // A copy, not a reference: the loop deletes keys from the save while it walks this list.
    const PimloSave::Values cached = PimloSave::Instance()->CachedData();
    for (const auto& [key, value] : cached) PimloSave::DeleteKey(key);
    ProfileFolder::Instance().device.Wipe();
}

QString SegmentsText(PlayerSegmentManager& segments) {
    const std::pair<QString, bool> flags[] = {
        {"\n OnFire:", segments.isOnFire()},
        {"\n HellFire:", segments.isOnHellFire()},
        {"\n Bubble Curse:", segments.hasBubbleCurse()},
        {"\n Bubble Bless:", false},  // no player is ever in this segment
        {"\n Sesion Bless:", segments.hasSessionBless()},
        {"\n Sesion Bless Pro:", segments.hasSessionBlessPro()},
    };
    QString text;
    for (const auto& [name, flag] : flags) text += name + FlagText(flag);
    return text;
}

}  // namespace

// Levels are numbered from 1 here, but the stored progress is one less: level 12 is saved as 11.
// With 300 levels, a request for 999 becomes 300 and is saved as 299. A request made during a
// scene load is dropped, not postponed.
void OpenLevel(int levelNumber) {
    if (levelNumber < 1 || Game().IsLoadingScene()) return;
    levelNumber = std::min(levelNumber, Game().levelCount);
    ClientCoordinator::Instance()->Clear();
    SkipTutorials();
    ServiceLocator::Find<ChestManager>().OpenChestsWithLevelNumber(levelNumber);
    DeviceStore::Save(SaveAndLoadData::levelProgressID, levelNumber - 1);
    Game().ChangeGameState(GameStates::InGame);
    Game().loadScene(Scenes::Game, true, {}, StartLoadedLevel);
}

void SetRoom(int roomNumber) {
    if (roomNumber < 1 || Game().IsLoadingScene()) return;
    // Turns the number into an index from 0 and caps it: with a last index of 4, room 3 gives 2
    // and room 9 gives 4.
    const int roomIndex = std::min(roomNumber - 1, Game().lastRoomIndex);
    AssetLoader& assets = ServiceLocator::Find<AssetLoader>();
    if (assets.IsRoomAssetCached(roomIndex)) return MoveIntoRoom(roomIndex);
    // The move happens only in the success callback. A failed download logs an error and leaves
    // the room as it was.
    assets.DownloadAsync_Room(
        roomIndex, [roomIndex] { MoveIntoRoom(roomIndex); }, [] { Log::Error("The room cannot be downloaded"); });
}

void WinLevel() {
    GameManager* const level = GameManager::Instance();
    if (!level || level->currentLevelState != Level::INLEVEL) return;
    // The board is reset before the state changes, so the win begins with the board already reset.
    level->board.Reset();
    level->ChangeState(Level::WIN);
}

void LoadAllLevels(bool logEach) {
    if (!GameManager::Instance()) return;
    for (int index = 0; index < Game().lastLevelIndex; ++index) {
        // The try block is inside the loop, so a level that fails to load does not keep the later
        // ones from being tried. Without logEach such a failure passes silently.
        try {
            ProgressLevelManager::LoadLevel(index);
            if (logEach) Log::Warning(QString("<color=green>%1</color>").arg(index + 1));
        } catch (const Failure&) {
            if (logEach) Log::Error(QString::number(index + 1) + "cant be loaded");
        }
    }
}

// The device is wiped only after the server has confirmed the deletion. If that fails, local
// progress stays and the game keeps running.
void ResetGame(const Owner& owner) {
    const auto forgetAndQuit = [] {
        ForgetProgress();
        Os::QuitApp();
    };
    ServiceLocator::Find<NakamaManager>().DeleteAccount(
        {owner, forgetAndQuit, [] { Log::Error("Couldnt Delete Account"); }});
}

Task OpenAllScreens(Owner&, bool panels) {
    for (const ListedScreen& screen : AllScreens()) {
        if (screen.IsPanel() != panels) continue;
        // The name is logged before the screen opens, so whatever the opening logs appears beneath
        // it.
        Log::Info(screen.name);
        Log::Shield([&] { screen.open(); });
        co_await NextFrame();
    }
    Log::Info(panels ? "---------------Done Openning Panels---------------"
                     : "---------------Done Openning Popups---------------");
}

void LogConnection() {
    const NakamaManager& nakama = ServiceLocator::Find<NakamaManager>();
    // Both lines go out at error level whatever the state; False here just means that there is no
    // session or no connection.
    Log::Error("logged in: " + FlagText(nakama.GetSession().has_value()));
    Log::Error("socket connected: " + FlagText(nakama.IsConnected()));
}

void LogAnalytics() {
    const AnalyticsService& analytics = Analytics();
    const QString rule = "=====================";
    const QStringList lines{rule,
                            "user id: " + analytics.UserId(),
                            "remote configuration: " + analytics.RemoteContent(),
                            "remote configuration is ready: " + FlagText(analytics.IsStarted()),
                            "A/B testing id: " + analytics.ABTestingId(),
                            "A/B testing variant: " + analytics.ABTestingVariantId(),
                            "initialised: " + FlagText(analytics.IsStarted()),
                            "tile_type_count1: " + analytics.RemoteValue("tile_type_count1"),
                            rule};
    for (const QString& line : lines) Log::Info(line);
}

// DevTool::RefreshInfo calls this twice a second while the label is on, so it should stay cheap
// and change nothing.
QString InfoText() {
    PlayerSegmentManager& segments = ServiceLocator::Find<PlayerSegmentManager>();
    const GameData& build = Game().gameData;
    QString text = SegmentsText(segments);
    text += QString("\n %1\n %2\n %3").arg(EnumName(build.market), build.clientVersion).arg(build.clientVersionCode);
    text += build.sandbox ? "\n SandBox" : QString("\n Configs " + Analytics().RemoteContent());
    text += segments.GetDifficultyReport(SaveAndLoadData::LevelIndex());
    for (int number = 1; number <= 3; ++number) {
        // Dimensions are numbered from 1 and the list from 0. A missing entry gives a default
        // value instead of failing.
        text += QString("\n CustomDimension0%1=").arg(number) + segments.CustomDimesions.value(number - 1);
    }
    return text;
}

}  // namespace nelka::DevCommands
