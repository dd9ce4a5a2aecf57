/*
 * Serves media from the data folder while its recorded address matches, and downloads it
 * otherwise. Pictures go through GetSpriteFromData, which checks the bytes and hands them to Art
 * under a name; sounds and videos go through GetFile, which answers with a path. Both store
 * through CachedFile, whose file and preference must agree. Downloads belong to MonoBehavourHelper
 * and not to the asker, so they are stored even when the asker has gone.
 */
#include "core/content/MediaCache.h"

#include "core/MonoBehavourHelper.h"
#include "core/content/AssetLoader.h"
#include "engine/Art.h"
#include "engine/Log.h"
#include "platform/net/Transport.h"
#include "platform/store/DataFolder.h"
#include "platform/store/DeviceStore.h"
#include "platform/store/Files.h"
#include "platform/store/ProfileFolder.h"

namespace nelka::MediaCache {
namespace {

constexpr double fileTimeoutSeconds = 10 * 60;

/// A file of the data folder, with the preference that says which address it came from.
struct CachedFile {
    QString name;
    QString sourceKey;

    // Both halves are needed: the preference may outlast a file that was removed.
    bool CameFrom(const QString& url) const {
        return Preferences::Load(sourceKey, "") == url && DataFolder::Exists(name);
    }

    bool Replace(const QByteArray& bytes, const QString& url) const {
        // Forgotten first: were the game killed in between, the new file would pass for the old address's.
        Preferences::DeleteKey(sourceKey);
        // The removal must be committed before the file is touched. If the commit or the write
        // fails, no address is recorded, so a later call with an address downloads again.
        if (!ProfileFolder::Instance().preferences.Commit() || !DataFolder::Write(name, bytes)) return false;
        // Recorded last, so that an address on record stands for a file that was written in full.
        Preferences::Save(sourceKey, url);
        return true;
    }
};

/// Empty when it cannot be encoded.
QByteArray AsPng(const QImage& picture) {
    PngWriter png(picture);
    // Asks for all the rows in one go, so the writer is done on return unless the encoding fails.
    png.Encode(picture.height());
    return png.IsDone() ? png.Bytes() : QByteArray();
}

/// Gives the name under which screens can show the picture. It is decoded only when they do, at their size.
QString Provide(const CachedFile& file, const QString& url, const QByteArray& bytes, QSize size) {
    // The address is part of the name, so that what was drawn of an earlier picture is not taken for this one.
    const QString name = "media/" + file.name + '@' + url;
    Art::Provide(name, bytes);
    const QSize natural = Art::NaturalSize(name).toSize();
    // True only for a picture at least as large as size both ways. For a size of 400x300, one of
    // 800x600 is bounded to 400x300 and is cut, while one of 800x200 is bounded to 400x200 and
    // stays whole.
    if (natural != size && natural.boundedTo(size) == size)
        Art::Provide(name, AsPng(Art::Render(name, size, {{}, size})));
    return name;
}

void GetFile(const Owner& asker, const CachedFile& file, const QString& url, const QString& kind, FileAnswer onComplete,
             std::function<void()> onFail) {
    // Only the callbacks are guarded. The storing happens in the lambda below, before finish is
    // called, and so does not depend on the asker.
    const std::function<void(bool)> finish = asker.Guard([=](bool stored) {
        if (stored && onComplete) onComplete(DataFolder::PathOf(file.name));
        if (!stored && onFail) onFail();
    });
    if (file.CameFrom(url)) return finish(true);
    Log::Debug(QString("Downloading new %1 or URL changed.").arg(kind.toLower()));
    const auto store = [=](const HttpResponse& response) {
        if (!response.Ok()) Log::Warning(kind + " download failed: " + response.Problem());
        // A failed response skips Replace, which leaves the old file and its recorded address as
        // they were.
        finish(response.Ok() && file.Replace(response.body, url));
    };
    Transport::Current().Send(*MonoBehavourHelper::Instance(), {.url = url, .timeoutSeconds = fileTimeoutSeconds},
                              store);
}

}  // namespace

QString GetSpriteFromData(const Owner& asker, const QString& keyName, QSize size, const QString& url,
                          std::function<void(const QString&)> onComplete) {
    const CachedFile file{keyName, keyName + "URL"};
    // The address is compared first, so a file from another address is not even read.
    const std::optional<QByteArray> stored = file.CameFrom(url) ? DataFolder::Read(keyName) : std::nullopt;
    if (stored && Art::IsPicture(*stored)) {
        const QString name = Provide(file, url, *stored, size);
        if (onComplete) onComplete(name);
        return name;
    }
    if (stored) Log::Info("The stored picture " + keyName + " is damaged, and is downloaded again.");
    Log::Debug("Image url changed so re download from " + url);
    // The asker is held weakly, because it may be gone when the bytes arrive; they are stored all
    // the same.
    const auto store = [=, asker = Weak<const Owner>(asker)](const QByteArray& bytes) {
        // The result is not needed here: Provide works from the bytes in memory, so the picture
        // can be shown even when the disk refuses it.
        file.Replace(bytes, url);
        if (asker && onComplete) onComplete(Provide(file, url, bytes, size));
    };
    // No failure callback is passed, so an empty address or a failed download ends here without
    // onComplete being called.
    AssetLoader::DownloadTexture(*MonoBehavourHelper::Instance(), url, store);
    return {};
}

void GetAudioFromData(const Owner& asker, const QString& keyName, const QString& url, FileAnswer onComplete,
                      std::function<void()> onFail) {
    // The preference ends in "_URL" for sounds and videos alike, so one keyName should serve only
    // one of the two kinds.
    GetFile(asker, {keyName + ".wav", keyName + "_URL"}, url, "Audio", std::move(onComplete), std::move(onFail));
}

void GetVideoFromData(const Owner& asker, const QString& keyName, const QString& url, FileAnswer onComplete,
                      std::function<void()> onFail) {
    GetFile(asker, {keyName + ".mp4", keyName + "_URL"}, url, "Video", std::move(onComplete), std::move(onFail));
}

bool SaveImage(const QImage& picture, const QString& keyName) {
    const QByteArray png = AsPng(picture);
    return !png.isEmpty() && DataFolder::Write(keyName, png);
}

bool SaveImage(const PngWriter& png, const QString& keyName) {
    // A picture that is only partly encoded is refused before the stored file is touched.
    return png.IsDone() && DataFolder::Write(keyName, png.Bytes());
}

QImage LoadImage(const QString& keyName) {
    const std::optional<QByteArray> bytes = DataFolder::Read(keyName);
    Log::Debug((bytes ? "Texture loaded from " : "File not found at ") + DataFolder::PathOf(keyName));
    return bytes ? QImage::fromData(*bytes) : QImage();
}

bool WriteData(const QString& data, const QString& fileName) {
    return WriteFile(DataFolder::PathBeside(fileName), data.toUtf8());
}

std::optional<QString> ReadTextData(const QString& fileName) {
    const std::optional<QByteArray> bytes = ReadFile(DataFolder::PathBeside(fileName));
    if (!bytes) Log::Debug("File not found. " + fileName);
    return bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
}

}  // namespace nelka::MediaCache
