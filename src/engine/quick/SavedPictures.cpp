#include "engine/quick/SavedPictures.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <cstdio>

#include "engine/Assets.h"
#include "engine/quick/PictureCache.h"

namespace nelka::SavedPictures {
namespace {

constexpr qint64 budgetBytes = qint64(256) << 20;
/// Each game trims after writing this much, so the folder outgrows its budget by at most this for each running game.
constexpr qint64 trimEveryBytes = budgetBytes / 16;
qint64 writtenSinceTrim = 0;

/// A file is this, the key in UTF-8, and the rows of pixels without padding.
struct Header {
    std::array<char, 4> kind{'N', 'P', 'X', '1'};
    quint32 width = 0;
    quint32 height = 0;
    quint32 format = 0;
    quint32 keyBytes = 0;
    bool operator==(const Header&) const = default;
};

/// Made once for each place of the user's cache, which a test may move.
const QString& Folder() {
    static QString place, folder;
    if (const QString now = QStandardPaths::writableLocation(QStandardPaths::CacheLocation); now != place) {
        place = now;
        folder = Assets::CacheFolder("pictures");
    }
    return folder;
}

/// Nothing stands in for the packed files, which would change a picture under the same key.
bool IsInUse() {
    return Assets::IsAsPacked() && !Folder().isEmpty();
}

QString PathOf(const QString& key) {
    return Folder() + '/' + QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex() + ".pixels";
}

bool IsKeptFormat(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

Header HeaderOf(const QImage& image, const QByteArray& key) {
    return {.width = quint32(image.width()),
            .height = quint32(image.height()),
            .format = quint32(image.format()),
            .keyBytes = quint32(key.size())};
}

/// An image of the header's size and format, if the header is one that Save writes.
QImage ImageFor(const Header& header, const QByteArray& key) {
    const QSize size(int(header.width), int(header.height));
    const auto format = QImage::Format(header.format);
    if (size.isEmpty() || size.boundedTo(PictureCache::largest) != size || !IsKeptFormat(format)) return {};
    QImage image(size, format);
    return HeaderOf(image, key) == header ? image : QImage();
}

QImage Read(QFile& file, const QByteArray& key) {
    Header header;
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header) return {};
    QImage image = ImageFor(header, key);
    if (image.isNull() || file.read(key.size()) != key) return {};
    const qint64 pixelBytes = image.sizeInBytes();
    if (file.size() != file.pos() + pixelBytes) return {};
    return file.read(reinterpret_cast<char*>(image.bits()), pixelBytes) == pixelBytes ? image : QImage();
}

}  // namespace

QImage Load(const QString& key) {
    if (!IsInUse()) return {};
    QFile file(PathOf(key));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImage image = Read(file, key.toUtf8());
    if (image.isNull()) {
        file.remove();
    } else {
        // The trim goes by the time of the last read, which the system may not keep by itself.
        const timespec readNow[] = {{0, UTIME_NOW}, {0, UTIME_OMIT}};
        futimens(file.handle(), readNow);
    }
    return image;
}

void Save(const QString& key, const QImage& image) {
    if (!IsInUse() || !IsKeptFormat(image.format()) || image.bytesPerLine() != 4 * image.width()) return;
    const QByteArray keyBytes = key.toUtf8();
    const Header header = HeaderOf(image, keyBytes);
    // Written beside and renamed, so that another game never reads half of it. It is not synced: one cut short by a
    // power cut is refused when read, and a full disk only means that the next run draws it again.
    const QString path = PathOf(key);
    QFile file(path + QString(".%1.part").arg(QCoreApplication::applicationPid()));
    if (!file.open(QIODevice::WriteOnly)) return;
    const qint64 bytes = qint64(sizeof header) + keyBytes.size() + image.sizeInBytes();
    const bool isWhole =
        file.write(reinterpret_cast<const char*>(&header), sizeof header) == sizeof header &&
        file.write(keyBytes) == keyBytes.size() &&
        file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) == image.sizeInBytes() &&
        file.flush();
    file.close();
    if (!isWhole || std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(path)) != 0) {
        file.remove();
        return;
    }
    writtenSinceTrim += bytes;
    if (writtenSinceTrim > trimEveryBytes) Trim(budgetBytes);
}

void Trim(qint64 bytes) {
    writtenSinceTrim = 0;
    if (Folder().isEmpty()) return;
    QFileInfoList files = QDir(Folder()).entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort);
    qint64 total = 0;
    for (const QFileInfo& file : files) total += file.size();
    if (total <= bytes) return;
    std::ranges::sort(files, {}, [](const QFileInfo& file) { return file.lastRead(); });
    // Down to three quarters, so that the next trim is not due at once.
    for (const QFileInfo& file : files) {
        if (total <= bytes / 4 * 3) break;
        if (QFile::remove(file.filePath())) total -= file.size();
    }
}

}  // namespace nelka::SavedPictures
