#pragma once

#include "platform/content/ContentDownload.h"
#include "platform/content/ContentHandle.h"

namespace nelka {

/// The rooms and levels that can reach a player after the game itself did. It keeps the last catalogue that it saw and
/// the downloaded files in the profile, each file under its own hash.
class ContentDelivery : public Owner {
public:
    /// `baseUrl` is the folder that holds catalog.json.
    explicit ContentDelivery(QString baseUrl);

    /// Fetches the catalogue and takes it if it is new. `onDone` hears whether it was, after a failure too.
    void UpdateCatalogue(std::function<void(bool updated)> onDone);

    /// The bytes of the key's content that are not on the device yet.
    qint64 DownloadSize(const QString& key) const;
    std::unique_ptr<ContentDownload> Download(const QString& key) const;

    bool Lists(const QString& key) const { return !catalogue.FilesOf(key).empty(); }
    /// Null unless all of the key's content has been downloaded and is intact.
    ContentHandle Load(const QString& key) const;

private:
    QString CachePath(const Catalogue::File& file) const { return folder + '/' + file.checksum.sha256; }
    std::vector<ContentDownload::Item> Missing(const QString& key) const;
    bool Adopt(const QByteArray& catalogueText);
    void RemoveUnlistedFiles() const;

    const QString baseUrl;
    const QString folder;
    Catalogue catalogue;
};

}  // namespace nelka
