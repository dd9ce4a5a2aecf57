/*
 * Reads the list of downloadable files and picks out those that belong to a key. Parse accepts a
 * text whole or not at all, so FilesOf works on checked checksums.
 */
#include "platform/content/Catalogue.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include "engine/Json.h"

namespace nelka {

NELKA_RECORD(Catalogue::Checksum, size, sha256)
NELKA_RECORD(Catalogue, version, files)

bool Catalogue::Checksum::Matches(const QByteArray& bytes) const {
    // The size is compared first, which spares hashing a file of the wrong length. The digest is
    // lowercase hex, as Parse demands of the listed hashes.
    return bytes.size() == size && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() == sha256;
}

std::optional<Catalogue> Catalogue::Parse(const QByteArray& text) {
    // The hash becomes the name of the file on the device.
    static const QRegularExpression hash(QRegularExpression::anchoredPattern("[0-9a-f]{64}"));
    std::optional<Catalogue> catalogue = FromJsonText<Catalogue>(QString::fromUtf8(text));
    if (!catalogue || catalogue->version.isEmpty()) return std::nullopt;
    for (const auto& [path, checksum] : catalogue->files) {
        if (checksum.size <= 0 || !hash.match(checksum.sha256).hasMatch()) return std::nullopt;
    }
    return catalogue;
}

std::vector<Catalogue::File> Catalogue::FilesOf(const QString& key) const {
    static const QRegularExpression picture(QRegularExpression::anchoredPattern(R"(/art/([\w/-]+)\.(svg|png|webp))"));
    std::vector<File> found;
    // The map is sorted, so paths with this prefix lie together. For "rooms/hall",
    // "rooms/hall2.json" is visited too, but its rest "2.json" fits neither test below.
    for (auto file = files.lower_bound(key); file != files.end() && file->first.startsWith(key); ++file) {
        const QString rest = file->first.mid(key.size());
        if (rest == ".json" || rest == ".txt") found.push_back({file->first, file->second});
        // "/art/sofa/red.png" gives "sofa/red"; no match gives an empty name.
        const QString pictureName = picture.match(rest).captured(1);
        if (!pictureName.isEmpty()) found.push_back({file->first, file->second, pictureName});
    }
    return found;
}

}  // namespace nelka
