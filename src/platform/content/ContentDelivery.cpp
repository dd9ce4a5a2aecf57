/*
 * Keeps a local copy of downloadable content in step with a remote catalogue. Adopt replaces the
 * catalogue and clears out files that it no longer lists; Missing compares it with the folder to
 * decide what to download; Load reads the files back and checks them. Since files are named by
 * hash, content that is unchanged between catalogues need not be fetched again.
 */
#include "platform/content/ContentDelivery.h"

#include <QDir>
#include <QUrl>
#include <set>

#include "platform/net/Transport.h"
#include "platform/store/Files.h"
#include "platform/store/ProfileFolder.h"

namespace nelka {
namespace {

const QString catalogueName = "catalog.json";
/// The start-up waits for this request.
constexpr double catalogueTimeoutSeconds = 3;

}  // namespace

// The catalogue is read from `folder`, so `folder` must stay declared before it. Without a usable
// saved catalogue it starts empty, with an empty version that no parsed catalogue can have, so the
// first valid one fetched is adopted.
ContentDelivery::ContentDelivery(QString baseUrl)
    : baseUrl(baseUrl.endsWith('/') ? baseUrl : baseUrl + '/'),
      folder(ProfileFolder::Instance().PathOf("downloads")),
      catalogue(Catalogue::Parse(ReadFile(folder + '/' + catalogueName).value_or("")).value_or(Catalogue())) {}

void ContentDelivery::UpdateCatalogue(std::function<void(bool)> onDone) {
    const HttpRequest request{.url = baseUrl + catalogueName, .timeoutSeconds = catalogueTimeoutSeconds};
    Transport::Current().Send(*this, request, [this, onDone](const HttpResponse& response) {
        onDone(response.Ok() && Adopt(response.body));
    });
}

bool ContentDelivery::Adopt(const QByteArray& catalogueText) {
    std::optional<Catalogue> fetched = Catalogue::Parse(catalogueText);
    if (!fetched || fetched->version == catalogue.version) return false;
    catalogue = std::move(*fetched);
    // One that the disk refuses serves this run, and the old one stays whole with its files for the next.
    if (WriteFile(folder + '/' + catalogueName, catalogueText)) RemoveUnlistedFiles();
    return true;
}

void ContentDelivery::RemoveUnlistedFiles() const {
    // The catalogue lies in the same folder and must be listed too, or it would be deleted with
    // the leftovers.
    std::set<QString> listed{catalogueName};
    for (const auto& [path, checksum] : catalogue.files) listed.insert(checksum.sha256);
    QDir cache(folder);
    for (const QString& name : cache.entryList(QDir::Files)) {
        if (!listed.contains(name)) cache.remove(name);
    }
}

// A key that the catalogue does not list has nothing missing either, so an empty result alone does
// not mean that Load will succeed.
std::vector<ContentDownload::Item> ContentDelivery::Missing(const QString& key) const {
    std::vector<ContentDownload::Item> missing;
    for (const Catalogue::File& file : catalogue.FilesOf(key)) {
        // Only sizes are compared here; hashes wait until Load. An absent file has size 0, which
        // never matches because Parse demands positive sizes.
        if (QFileInfo(CachePath(file)).size() == file.checksum.size) continue;
        // Slashes stay as they are: "a b/c.png" becomes "a%20b/c.png".
        missing.push_back({baseUrl + QUrl::toPercentEncoding(file.path, "/"), CachePath(file), file.checksum});
    }
    return missing;
}

qint64 ContentDelivery::DownloadSize(const QString& key) const {
    qint64 size = 0;
    for (const ContentDownload::Item& item : Missing(key)) size += item.checksum.size;
    return size;
}

std::unique_ptr<ContentDownload> ContentDelivery::Download(const QString& key) const {
    return std::make_unique<ContentDownload>(Missing(key));
}

ContentHandle ContentDelivery::Load(const QString& key) const {
    std::optional<QByteArray> text;
    std::map<QString, QByteArray> pictures;
    for (const Catalogue::File& file : catalogue.FilesOf(key)) {
        // An unreadable file becomes empty bytes, which fail the check below.
        const QByteArray bytes = ReadFile(CachePath(file)).value_or("");
        if (!file.checksum.Matches(bytes)) {
            QFile::remove(CachePath(file));  // so that it counts as missing again
            return nullptr;
        }
        if (file.pictureName.isEmpty()) {
            text = bytes;
        } else {
            pictures[file.pictureName] = bytes;
        }
    }
    // Pictures alone are not enough: the key's own file must be there.
    return text ? std::make_shared<Content>(key, *text, pictures) : nullptr;
}

}  // namespace nelka
