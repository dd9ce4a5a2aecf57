/*
 * Finds rooms and levels, first in the downloaded content and then among the files that come with
 * the game, and fetches what is missing. The LoadWait calls answer at once from the device; a
 * Failure while loading is logged and a default takes the place of the content. The download tasks
 * watch a ContentDownload frame by frame, and a room that is not cached first gets a fresh
 * catalogue, without which its key may not be listed. Both connection checks rest on one probe
 * request, and DownloadTexture goes straight to the Transport, apart from the delivery.
 */
#include "core/content/AssetLoader.h"

#include "core/Call.h"
#include "core/startup/GameInitializer.h"
#include "engine/Art.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "platform/net/Transport.h"
#include "play/level/LevelInfo.h"
#include "play/level/LevelText.h"

namespace nelka {
namespace {

// One poll is made per frame, so this bounds a download in frames, not in seconds: at 60 frames a
// second it comes to about 14 minutes.
constexpr int mostPolls = 50'000;

bool IsRoomIndex(int index) {
    return index >= 0 && index < AssetLoader::roomKeyCount;
}

QString BuiltInPath(const QString& roomKey) {
    return "content/rooms/" + roomKey + ".json";
}

}  // namespace

AssetLoader::AssetLoader() : delivery(GameInitializer::Instance().gameData.contentUrl) {}

QString AssetLoader::RoomKey(int roomIndex) {
    if (!IsRoomIndex(roomIndex)) throw Failure(QString("there is no room of index %1").arg(roomIndex));
    // The number is one above the index and padded to two digits: 8 gives P_Room_09, and 9 gives
    // P_Room_10.
    return QString("P_Room_%1").arg(roomIndex + 1, 2, 10, QChar('0'));
}

ContentHandle AssetLoader::LoadRoom(const QString& key) const {
    if (ContentHandle downloaded = delivery.Load(key)) return downloaded;
    return std::make_shared<Content>(key, Assets::Read(BuiltInPath(key)));
}

bool AssetLoader::IsRoomAssetCached(int roomIndex) const {
    const QString key = RoomKey(roomIndex);
    // A listed room counts only once nothing of it is left to download, even if a built-in copy
    // exists. DownloadAsync_Room therefore still fetches it, though LoadRoom could already give
    // the built-in one.
    return delivery.Lists(key) ? IsAssetCached(key) : Assets::Exists(BuiltInPath(key));
}

ContentHandle AssetLoader::LoadWait_Room(int roomIndex, const std::function<void(const Content&, bool)>& OnSucced,
                                         const Action& OnFailed) {
    // Stands outside the try, so an index without a room throws to the caller instead of giving
    // DefaultRoom.
    const QString wanted = RoomKey(roomIndex);
    Log::Debug(QString("LoadWait_Room() : %1 ").arg(roomIndex));
    for (const QString& key : {wanted, QString("DefaultRoom")}) {
        try {
            const ContentHandle room = LoadRoom(key);
            // Stands inside the try, so that a Failure thrown by OnSucced also leads on to
            // DefaultRoom. OnSucced can therefore run twice in one call.
            if (OnSucced) OnSucced(*room, key != wanted);
            return room;
        } catch (const Failure& failure) {
            const QString file = delivery.Lists(key) ? key : BuiltInPath(key);
            Log::Error("Unexpected Error: " + file + ": " + failure.Reason());
        }
    }
    Call(OnFailed);
    return nullptr;
}

LevelSO AssetLoader::LoadWait_Level(const QString& levelName, int levelIndex,
                                    const std::function<void(const LevelSO&)>& OnSucced, const Action& OnFailed) {
    // A download that has not succeeded by now, whether it is running or has failed, is let go
    // before the level is looked up.
    if (downloadHadle && downloadHadle->GetStatus() != ContentDownload::Status::Succeeded) downloadHadle.reset();
    LevelSO level;
    try {
        if (delivery.Lists(levelName)) {
            const ContentHandle content = delivery.Load(levelName);
            if (!content) throw Failure(levelName + " is not on the device");
            level = LevelText::Parse(QString::fromUtf8(content->text), levelName);
            LevelText::CheckFitsIndex(level, levelIndex, levelName);
        } else {
            level = LevelInfo::BuiltIn(levelIndex);
        }
    } catch (const Failure& failure) {
        Log::Error("LoadWait_Level Failed: " + failure.Reason());
        Call(OnFailed);
        return LevelInfo::BuiltIn(levelIndex);
    }
    Log::Debug("LoadWait_Level Succeeded");
    // Runs after the try, unlike in LoadWait_Room: a Failure from OnSucced goes to the caller and
    // is not taken for a faulty level.
    if (OnSucced) OnSucced(level);
    return level;
}

Task AssetLoader::DownloadAsync_Room(int roomIndex, Action OnSucced, Action OnFailed) {
    // Puts even the answers that need no download, a bad index or a cached room, into a later
    // frame.
    co_await NextFrame();
    if (!IsRoomIndex(roomIndex)) {
        Log::Error(QString("DownloadAsync_Room Exception : there is no room of index %1").arg(roomIndex));
        co_return Call(OnFailed);
    }
    if (IsRoomAssetCached(roomIndex)) co_return Call(OnSucced);

    // A game that started offline has no catalogue yet, or an old one. The answer may outlive this task.
    const auto isAnswered = std::make_shared<bool>(false);
    UpdateCatalogue([isAnswered] { *isAnswered = true; });
    co_await Until([&] { return *isAnswered; });
    // Asked only after the update, which may have failed or may still not list the room.
    if (!delivery.Lists(RoomKey(roomIndex))) co_return Call(OnFailed);
    co_await DownloadAssetAsync(RoomKey(roomIndex), {}, OnSucced, OnFailed);
}

// The parameters are taken by value because the task goes on after the caller's own strings and
// functions may be gone.
Task AssetLoader::DownloadAssetAsync(QString AssetName, std::function<void(qint64)> OnGetDownloadSize, Action OnSucced,
                                     Action OnFailed) {
    if (OnGetDownloadSize) OnGetDownloadSize(delivery.DownloadSize(AssetName));
    const std::unique_ptr<ContentDownload> download = delivery.Download(AssetName);
    // Ends when the download stops running or the polls are used up. One that is still running
    // after the last poll is reported as failed, and its handle goes with this task.
    for (int poll = 0; download->GetStatus() == ContentDownload::Status::Running && poll < mostPolls; ++poll) {
        const int percent = int(download->Progress() * 100);
        Log::Debug(
            QString("--------------- AssetName(%1), Counter : %2 percent : %3%").arg(AssetName).arg(poll).arg(percent));
        co_await NextFrame();
    }
    if (download->GetStatus() == ContentDownload::Status::Succeeded) co_return Call(OnSucced);
    Log::Error("DownloadAssetAsync =====> " + AssetName + " did not arrive");
    Call(OnFailed);
}

void AssetLoader::TryDownloadRemoteLevels() {
    const auto onProbed = [this](TranslatedStatusCode status) {
        const bool online = status == TranslatedStatusCode::OK;
        Log::Debug(QString("TryDownloadRemoteLevels After TranslatedStatusCode.") +
                   (online ? "OK" : "InternetProblem"));
        // Kept in a member so that the handle outlives this callback; LoadWait_Level later drops
        // it unless the download has succeeded.
        if (online) downloadHadle = delivery.Download("Level 1");
    };
    CheckInternetConnectionSync(onProbed, 2.5, 3);
}

void AssetLoader::UpdateCatalogue(Action onDone) {
    delivery.UpdateCatalogue([onDone](bool updated) {
        Log::Debug(updated ? "--------------- updates available." : "--------No updates available.");
        Call(onDone);
    });
}

void AssetLoader::CheckInternetConnectionSync(std::function<void(TranslatedStatusCode)> Results, double requestTimeout,
                                              double cancellationTokenTimeout) {
    // With 2.5 and 3, the request gets 2.5 seconds.
    const HttpRequest request{.url = GameInitializer::Instance().gameData.probeUrl,
                              .timeoutSeconds = std::min(requestTimeout, cancellationTokenTimeout)};
    Transport::Current().Send(*this, request, [Results](const HttpResponse& response) {
        // Other statuses count as offline, even a success such as 204.
        const bool online = response.status == 200 || response.status == 201;
        if (!online)
            Log::Info(response.timedOut ? "The request timed out." : "An error occurred: " + response.Problem());
        if (Results) Results(online ? TranslatedStatusCode::OK : TranslatedStatusCode::InternetProblem);
    });
}

void AssetLoader::CheckInternetConnectionAsync(Action OnSucced, Action OnFailed, double requestTimeout,
                                               double cancellationTokenTimeout) {
    const auto report = [=](TranslatedStatusCode status) {
        Call(status == TranslatedStatusCode::OK ? OnSucced : OnFailed);
    };
    CheckInternetConnectionSync(report, requestTimeout, cancellationTokenTimeout);
}

void AssetLoader::DownloadTexture(const Owner& owner, const QString& url,
                                  std::function<void(const QByteArray&)> onSuccess, Action onFail) {
    if (url.isEmpty()) return Call(onFail);
    // The lambda copies the address and the callbacks, since the references may have ended by the
    // time the answer comes.
    Transport::Current().Send(owner, {.url = url}, [=](const HttpResponse& response) {
        if (!response.Ok()) return Call(onFail);
        // A request can succeed and still bring something else, such as an error page.
        if (!Art::IsPicture(response.body)) {
            Log::Warning("The picture from " + url + " is damaged, and is not used.");
            return Call(onFail);
        }
        Log::Debug("Image downloaded from " + url);
        if (onSuccess) onSuccess(response.body);
    });
}

}  // namespace nelka
