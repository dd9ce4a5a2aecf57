/*
 * Checks once, shortly after the menu comes up, whether a restore is due, and if so runs it from
 * start to finish. Open overlays give way to the loading panel, the rooms are downloaded one after
 * another, and then the restore is completed, the wallet reset and a restart requested. While
 * rooms download, a second task works through a queue of album pictures. RestoreRooms waits for
 * that task before it returns, so the restart cannot overtake a picture. Each stage is reported to
 * the analytics.
 */
#include "home/restore/SaveSystemUI.h"

#include "core/ServiceLocator.h"
#include "core/content/AssetLoader.h"
#include "core/content/MediaCache.h"
#include "core/overlay/ClientCoordinator.h"
#include "core/startup/GameInitializer.h"
#include "economy/wallet/CurrencyManager.h"
#include "home/restore/Panel_RestorationLoading.h"
#include "home/room/ScreenShot.h"
#include "home/tutorial/TutorialStep.h"
#include "server/save/PimloSave.h"
#include "server/save/SaveAndLoadData.h"
#include "services/analytics/BIManager.h"
#include "social/profile/ProfileManager.h"

namespace nelka {
namespace {

constexpr int triesPerRoom = 3;
constexpr double secondsBetweenTries = 1;
/// A room's picture takes several frames to encode; in one, the panel would stall. They are written while the next
/// rooms download.
constexpr int pictureRowsPerFrame = 64;

void Report(const QString& step, const QString& first = {}, const QString& second = {}) {
    ServiceLocator::Find<BIManager>().GameAnalyticsDesign("RestoreAccount", step, first, second);
}

}  // namespace

Task SaveSystemUI::RestoreIfDue() {
    co_await Frames(2);
    const int step = GameInitializer::Instance().tutorialToPlay.Get();
    // `over` is tested apart, so the condition does not depend on where that step stands in the
    // numbering.
    const bool isPastFirstLevel = step >= TutorialStep::lastDialogue || step == TutorialStep::over;
    if (isPastFirstLevel && ServiceLocator::Find<PimloSave>().ShouldRestoreData()) RestorePlayerProgress();
}

Task SaveSystemUI::RestorePlayerProgress() {
    GameInitializer& game = GameInitializer::Instance();
    auto& save = ServiceLocator::Find<PimloSave>();
    auto& wallet = ServiceLocator::Find<CurrencyManager>();
    // The coins are rounded down to hundreds for the report: 1250 becomes 1200.
    Report("Start", QString::number(SaveAndLoadData::LevelIndex() + 1),
           QString::number(wallet.GetCurrency(CurrencyType::COIN) / 100 * 100));
    ClientCoordinator::Instance()->Clear();
    panel = ClientCoordinator::Instance()->OpenOverlay<Panel_RestorationLoading>(true, false);
    Report("Step1-PanelLoaded");
    co_await panel->PlayIntro();
    Report("Step2-IntroAnimationFinished");

    // Earnings still waiting to be paid belong to the progress that is about to be replaced, so
    // they must not be added to the restored one.
    game.earnedWinStreakCoins.Set(0);
    game.earnedGoldenTiles.Set(0);
    save.BeginRestore();
    // Without a saved room index no room is downloaded. Otherwise the index is kept within the
    // rooms this game has: with a lastRoomIndex of 40, a value of 45 becomes 40 and -1 becomes 0.
    if (save.CachedData().contains(SaveAndLoadData::roomIndexID))
        co_await RestoreRooms(std::clamp(PimloSave::Load(SaveAndLoadData::roomIndexID, 0), 0, game.lastRoomIndex));
    co_await NextFrame();

    save.CompleteRestore();
    Report("Step6-RestoredData");
    wallet.ResetWallet();
    ProfileManager::UploadAtNextStart();
    game.restartRequested.Raise();
    Report("Step7-GameRestarted");
}

// `last` is an index, so a value of 4 means five rooms, from 0 to 4.
Task SaveSystemUI::RestoreRooms(int last) {
    const QString count = QString("RoomsCount%1").arg(last + 1);
    Report("Step3-StartLoadingRooms", count);
    for (int room = 0; room <= last; ++room) {
        co_await NextFrame();
        // Awaited before the picture is queued, because the picture is made from the room in the
        // store.
        co_await Download(room);
        QueuePicture(room);
        panel->SetRestorationLoadingProgress(QString("درحال بارگذاری اتاق %1").arg(room), room, last);
        Report("Step4-LoadingRooms", count, QString("RoomsRestored%1").arg(room + 1));
    }
    // The pictures may lag behind the downloads. Returning now would let the game restart while
    // some are unwritten.
    if (savingPictures.IsRunning()) co_await Until([this] { return !savingPictures.IsRunning(); });
    Report("Step5-LoadingRoomsCompleted", count);
    panel->SetRestorationLoadingProgress("ذخیره اطلاعات", last, last);
}

/// Gives up after a few tries: the progress matters more than a picture in the album.
Task SaveSystemUI::Download(int room) {
    auto& loader = ServiceLocator::Find<AssetLoader>();
    // A room that is already cached costs no try. Otherwise there are at most three, with a pause
    // of a second before the second and the third.
    for (int tried = 0; tried < triesPerRoom && !loader.IsRoomAssetCached(room); ++tried) {
        if (tried > 0) co_await Seconds(secondsBetweenTries);
        const Task download = loader.DownloadAsync_Room(room, {}, {});
        co_await download;
    }
    // The index is only raised here: with 5 stored, room 3 leaves it alone, and so does a room
    // that could not be downloaded.
    if (loader.IsRoomAssetCached(room) && SaveAndLoadData::CachedRoomIndex() < room)
        SaveAndLoadData::SetCachedRoomIndex(room);
}

void SaveSystemUI::QueuePicture(int room) {
    // Added before the writer starts, since SavePictures ends at once on an empty queue. A writer
    // that is already running finds the room by itself, so there is one writer at a time.
    unsavedPictures.push_back(room);
    if (!savingPictures.IsRunning()) savingPictures = SavePictures();
}

Task SaveSystemUI::SavePictures() {
    while (!unsavedPictures.empty()) {
        co_await SavePicture(unsavedPictures.front());
        // The room stays at the front while its picture is being written and leaves the queue
        // afterwards.
        unsavedPictures.pop_front();
    }
}

Task SaveSystemUI::SavePicture(int room) {
    const QImage picture = ScreenShot::FromStore(room);
    // A room without a picture is passed over, and the writer goes on to the next.
    if (picture.isNull()) co_return;
    // At 64 rows a frame, a picture 1024 rows high is spread over sixteen frames.
    PngWriter png(picture);
    while (png.Encode(pictureRowsPerFrame) && !png.IsDone()) co_await NextFrame();
    MediaCache::SaveImage(png, ScreenShot::FileName(room));
}

}  // namespace nelka
