#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace nelka {

/// What can be downloaded. The content of a key is the file KEY.json or KEY.txt, and it depends on
/// the pictures under KEY/art/. Nothing else is ever fetched, so a download cannot bring code.
struct Catalogue {
    struct Checksum {
        qint64 size = 0;
        QString sha256;

        bool Matches(const QByteArray& bytes) const;
    };

    struct File {
        QString path;
        Checksum checksum;
        /// The name by which a picture is drawn; empty for the key's own file.
        QString pictureName;
    };

    QString version;
    std::map<QString, Checksum> files;

    /// Nothing for a text that is no catalogue, or whose checksums are malformed.
    static std::optional<Catalogue> Parse(const QByteArray& text);

    std::vector<File> FilesOf(const QString& key) const;
};

}  // namespace nelka
