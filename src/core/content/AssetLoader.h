#pragma once

#include <QImage>

#include "core/IService.h"
#include "engine/Task.h"
#include "platform/content/ContentDelivery.h"

namespace nelka {

struct LevelSO;

enum class TranslatedStatusCode { None, OK, InternetProblem };

/// Gets the game its rooms and levels: the downloaded ones where the device has them, else those that it shipped with.
/// Any callback may be empty. One that comes later comes even if its asker is gone, so wrap it in the asker's Guard.
class AssetLoader : public IService {
public:
    using Action = std::function<void()>;

    /// The rooms that have a key, from 0.
    static constexpr int roomKeyCount = 51;

    AssetLoader();

    /// "P_Room_01" to "P_Room_51"; any other index is a Failure.
    static QString RoomKey(int roomIndex);

    /// Loads at once. When the room cannot be loaded, or `OnSucced` throws a Failure at it, "DefaultRoom" takes its
    /// place, with the flag set. The caller keeps the handle for as long as the room is shown.
    ContentHandle LoadWait_Room(int roomIndex, const std::function<void(const Content&, bool isDefault)>& OnSucced,
                                const Action& OnFailed = {});
    /// A downloaded level that is faulty runs `OnFailed` and gives the built-in level of that index.
    LevelSO LoadWait_Level(const QString& levelName, int levelIndex,
                           const std::function<void(const LevelSO&)>& OnSucced = {}, const Action& OnFailed = {});

    /// True when nothing of the content is left to download.
    bool IsAssetCached(const QString& assetName) const { return delivery.DownloadSize(assetName) == 0; }
    /// The room is built in, or the catalogue lists it and all of it has been downloaded.
    bool IsRoomAssetCached(int roomIndex) const;

    /// Exactly one of the two callbacks runs, in a later frame.
    Task DownloadAsync_Room(int roomIndex, Action OnSucced, Action OnFailed);
    Task DownloadAssetAsync(QString AssetName, std::function<void(qint64)> OnGetDownloadSize, Action OnSucced,
                            Action OnFailed);

    /// Fetches the first level in the background if the device is online.
    void TryDownloadRemoteLevels();
    /// `onDone` runs whether or not the catalogue could be had.
    void UpdateCatalogue(Action onDone);

    /// Asks the probe page. The shorter of the two time-outs ends the wait.
    void CheckInternetConnectionSync(std::function<void(TranslatedStatusCode)> Results, double requestTimeout,
                                     double cancellationTokenTimeout);
    void CheckInternetConnectionAsync(Action OnSucced, Action OnFailed, double requestTimeout,
                                      double cancellationTokenTimeout);

    /// Bytes that are no picture are a failure. The download ends with `owner`. For a picture that should be kept,
    /// see Banner and MediaCache.
    static void DownloadTexture(const Owner& owner, const QString& url,
                                std::function<void(const QByteArray&)> onSuccess, Action onFail = {});

private:
    ContentHandle LoadRoom(const QString& key) const;

    ContentDelivery delivery;
    std::unique_ptr<ContentDownload> downloadHadle;
};

}  // namespace nelka
