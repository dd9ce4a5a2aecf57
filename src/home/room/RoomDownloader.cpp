/*
 * Probes for a connection and, once there is one, downloads the room that is wanted next.
 * CheckRoomDownload starts the probing loop; a good answer ends it and begins the download, whose
 * result arrives in OnDownloaded or OnFailed. The stored NeedRoomDownload flag says that the
 * player is waiting, and it decides whether the panel appears. One flag in memory keeps a second
 * download from starting beside the first.
 */
#include "home/room/RoomDownloader.h"

#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetLoader.h"
#include "core/startup/GameInitializer.h"
#include "home/room/RoomManager.h"
#include "server/save/SaveAndLoadData.h"

namespace nelka {
namespace {

constexpr double checkSeconds = 5;
constexpr double probeSeconds = 3;

const RoomDownloadPanel::Texts texts{
    .downloading = "داریم اتاق جدید رو دانلود میکنیم؛ اینترنت گوشیت رو خاموش نکن!",
    .turnOnInternet =
        " برای اینکه بتونی اتاق جدید رو دکور کنی، باید اینترنت گوشیت رو روشن کنی و بازی رو از اول باز کنی!",
    .finished = "اتاق جدید آماده‌ی بازیه!"};

AssetLoader& Loader() {
    return ServiceLocator::Find<AssetLoader>();
}

}  // namespace

RoomDownloader::RoomDownloader(RoomManager& roomManager, const Node& roomPage)
    : roomManager(roomManager), panel(Instantiate<RoomDownloadPanel>(roomPage, texts, false)) {
    panel.letsGoButton.OnClick(*this, [this] {
        AudioManager::PlaySound_Tap();
        HidePanel();
        this->roomManager.OnClickButtonRoom();
    });
}

/// The room after the current one, unless the current one is missing itself.
int RoomDownloader::WantedRoom() const {
    // With room 4 on screen this gives 5; with the default room standing in for room 4 it gives 4.
    return roomManager.currentRoomIndex() + (roomManager.loadedRoomHasException ? 0 : 1);
}

bool RoomDownloader::HasNextRoom() const {
    // The stored index alone is not enough: the asset itself must still be in the cache.
    return SaveAndLoadData::CachedRoomIndex() >= WantedRoom() && Loader().IsRoomAssetCached(WantedRoom());
}

void RoomDownloader::OweNextRoom() {
    // Set first, because CheckRoomDownload reads it to decide whether to show the panel.
    SaveAndLoadData::SetNeedRoomDownload(true);
    CheckRoomDownload();
}

void RoomDownloader::CheckRoomDownload() {
    if (SaveAndLoadData::NeedRoomDownload()) {
        panel.SetupDownloadStateForDownloading();
        panel.SetActive(true);
    }
    checking = KeepChecking(0);
}

// The loop has no end of its own; it runs until the task is stopped from outside, as onProbed does
// on success.
Task RoomDownloader::KeepChecking(double delay) {
    const auto onProbed = [this](TranslatedStatusCode status) {
        if (status == TranslatedStatusCode::OK) {
            StopChecking();
            DownloadRoomAsync(-1);
        } else if (!isDownloadNextRoom_Called && SaveAndLoadData::NeedRoomDownload()) {
            // Left out while a download is running or when the player is not waiting, so
            // background probing stays silent.
            panel.SetupDownloadStateForTurnOnInternet();
        }
    };
    co_await Seconds(delay);
    while (true) {
        Loader().CheckInternetConnectionSync(Guard(onProbed), probeSeconds, probeSeconds);
        co_await Seconds(checkSeconds);
    }
}

void RoomDownloader::DownloadRoomAsync(int roomIndex) {
    if (std::exchange(isDownloadNextRoom_Called, true)) return;
    // After the last room WantedRoom is one too high: with a last index of 6, a wanted 7 becomes
    // 6.
    const int index = std::min(roomIndex < 0 ? WantedRoom() : roomIndex, GameInitializer::Instance().lastRoomIndex);
    panel.SetupDownloadStateForDownloading();
    Loader().DownloadAsync_Room(index, Guard([this, index] { OnDownloaded(index); }), Guard([this] { OnFailed(); }));
}

void RoomDownloader::OnDownloaded(int roomIndex) {
    isDownloadNextRoom_Called = false;
    // Fetching room 3 when 5 is already recorded leaves 5, so the stored index does not go back.
    SaveAndLoadData::SetCachedRoomIndex(std::max(roomIndex, SaveAndLoadData::CachedRoomIndex()));
    SaveAndLoadData::SetNeedRoomDownload(false);
    panel.SetupDownloadStateForDownloadFinished();
    // Raised last, so that a listener which reloads the room finds the stored index and flags
    // already settled.
    downloaded.Raise(roomIndex);
}

void RoomDownloader::OnFailed() {
    isDownloadNextRoom_Called = false;
    panel.SetupDownloadStateForTurnOnInternet();
    // After a pause, or a server that answers the probe but not the download would be asked without end.
    if (SaveAndLoadData::NeedRoomDownload() || roomManager.loadedRoomHasException)
        checking = KeepChecking(checkSeconds);
}

}  // namespace nelka
