/*
 * Runs one viewing of a room at a time, from the tap on its card to the close. A cached room is
 * revealed directly; otherwise the connection is checked and a panel offers the download or a
 * retry. Every asynchronous answer is guarded by the visit object, which also marks the viewer as
 * busy. Closing drops the visit, stops both tasks and empties the view.
 */
#include "home/album/RoomViewer.h"

#include "core/EventBroker.h"
#include "core/ServiceLocator.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetLoader.h"
#include "engine/Input.h"
#include "home/room/RoomSystem.h"

namespace nelka {
namespace {

const QString blockerName = "RoomView";

const RoomDownloadPanel::Texts texts{
    .downloading = "داریم اتاق رو دانلود میکنیم؛ اینترنت گوشیت رو خاموش نکن!",
    .turnOnInternet = "برای اینکه بتونی اتاق رو ببینی، باید اینترنت گوشیت رو روشن کنی!",
    .finished = "اتاق برای نمایش آمادس!"};

AssetLoader& Loader() {
    return ServiceLocator::Find<AssetLoader>();
}

}  // namespace

RoomViewer::RoomViewer() : downloadPanel(Child<RoomDownloadPanel>("downloadPanel", texts, true)) {
    closeButton.OnClick(*this, &RoomViewer::OnClickCloseView);
    // After a finished download the reveal waits for this tap; only a cached room is revealed
    // without one.
    downloadPanel.letsGoButton.OnClick(*this, [this] { reveal = View(); });
    downloadPanel.retryButton.OnClick(*this, [this] { tryDownloadOrLoadRoom = TryLoadOrDownloadRoomIndex(); });
}

void RoomViewer::OnClickViewRoom(int index) {
    // A visit exists from opening to closing, so another tap on a card meanwhile changes neither
    // the room nor the running task.
    if (visit) return;
    visit = std::make_unique<Owner>();
    roomIndex = index;
    SetActive(true);
    EventBroker::CallOnAddToSwipeBlockers(blockerName);
    tryDownloadOrLoadRoom = TryLoadOrDownloadRoomIndex();
}

void RoomViewer::Update() {
    // Works while the close button is hidden too, so loading and the reveal can be broken off.
    if (Input::BackPressed()) OnClickCloseView();
}

Task RoomViewer::TryLoadOrDownloadRoomIndex() {
    downloadPanel.SetActive(false);
    closeButton.SetActive(false);
    loadingAnimation.SetActive(true);
    co_await Seconds(0.5);
    if (Loader().IsRoomAssetCached(roomIndex)) {
        reveal = View();
        co_return;
    }
    // Wraps the step that follows the connection check, so that both outcomes first swap the
    // loading animation for the panel and the close button.
    const auto showPanel = [this](void (RoomViewer::*next)()) {
        return visit->Guard([this, next] {
            loadingAnimation.SetActive(false);
            downloadPanel.SetActive(true);
            closeButton.SetActive(true);
            (this->*next)();
        });
    };
    Loader().CheckInternetConnectionAsync(showPanel(&RoomViewer::Download), showPanel(&RoomViewer::OnDownloadFailed), 3,
                                          3.5);
}

void RoomViewer::Download() {
    downloadPanel.SetupDownloadStateForDownloading();
    Loader().DownloadAsync_Room(roomIndex,
                                visit->Guard([this] { downloadPanel.SetupDownloadStateForDownloadFinished(); }),
                                visit->Guard([this] { OnDownloadFailed(); }));
}

void RoomViewer::OnDownloadFailed() {
    downloadPanel.SetupDownloadStateForTurnOnInternet();
}

Task RoomViewer::View() {
    downloadPanel.SetActive(false);
    loadingAnimation.SetActive(false);
    closeButton.SetActive(false);
    // Without content the reveal is skipped, but the close button below still appears.
    if (std::optional<RoomContent> content = RoomContent::Load(roomIndex)) {
        RoomSystem& room = Instantiate<RoomSystem>(viewPanel, std::move(*content));
        roomTitle.Set("text", room.Data().name);
        roomTitle.SetActive(true);
        room.HideDecorations();
        co_await room.FadeIn();
    }
    closeButton.SetActive(true);
}

void RoomViewer::OnClickCloseView() {
    AudioManager::PlaySound_Tap();
    // Dropping the visit cancels the guarded answers. The download task has to stop as well:
    // resuming after its half second, it would call Guard on a null visit.
    visit.reset();
    tryDownloadOrLoadRoom.Stop();
    reveal.Stop();
    viewPanel.DestroyChildren();
    roomTitle.SetActive(false);
    SetActive(false);
    EventBroker::CallOnRemoveFromSwipeBlockers(blockerName);
}

}  // namespace nelka
