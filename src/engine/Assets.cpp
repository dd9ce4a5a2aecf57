#include "engine/Assets.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QStandardPaths>
#include <set>

#include "Installation.h"
#include "engine/AssetFilter.h"

namespace nelka::Assets {
namespace {

QString overrideFolder;
std::function<void(const QString&, QByteArray&)> filter;
QString packPath;
/// Those that this process has asked for, whose older kin it removes when it ends.
std::set<QString> usedCacheFolders;

bool Register(const QString& path) {
    if (!QResource::registerResource(path)) return false;
    packPath = QFileInfo(path).canonicalFilePath();
    return true;
}

/// The address ranges at which a line of /proc/self/maps maps the pack, or an empty range.
std::pair<quintptr, quintptr> PackRangeIn(const QByteArray& line) {
    if (packPath.isEmpty() || !line.endsWith(packPath.toUtf8())) return {};
    const QList<QByteArray> range = line.left(line.indexOf(' ')).split('-');
    if (range.size() != 2) return {};
    return {range[0].toULongLong(nullptr, 16), range[1].toULongLong(nullptr, 16)};
}

/// Differs for every build of the program or of the pack.
QString BuildId() {
    const QFileInfo program(QCoreApplication::applicationFilePath()), pack(packPath);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QFileInfo& file : {program, pack}) {
        hash.addData(QString::asprintf("%lld %lld|", file.size(), file.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
    return hash.result().toHex().left(16);
}

/// Each program of each build has a folder, and a developer makes many builds a day: beyond the few used last, a
/// folder goes once no program has used it for an hour (the programs of one test run use theirs at once), and any
/// folder after a week.
void RemoveUnused(const QDir& kindFolder, const QString& own) {
    constexpr qsizetype mostKept = 8;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QFileInfoList others = kindFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (qsizetype index = 0; const QFileInfo& other : others) {
        if (other.fileName() == own) continue;
        const QDateTime lastUse = other.lastModified();
        if (lastUse < now.addDays(-7) || (index++ >= mostKept && lastUse < now.addSecs(-3600)))
            QDir(other.filePath()).removeRecursively();
    }
}

}  // namespace

QString FileName(const QString& path) {
    if (!overrideFolder.isEmpty() && QFile::exists(overrideFolder + '/' + path)) return overrideFolder + '/' + path;
    return ":/" + path;
}

bool Exists(const QString& path) {
    return QFileInfo(FileName(path)).isFile();
}

QByteArray Read(const QString& path) {
    QFile file(FileName(path));
    if (!file.open(QIODevice::ReadOnly)) throw Failure(path + ": no such file");
    QByteArray bytes = file.readAll();
    if (filter) filter(path, bytes);
    return bytes;
}

QStringList List(const QString& folder) {
    QStringList paths;
    for (QDirIterator files(":/" + folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        paths.append(files.next().mid(2));
    }
    paths.sort();
    return paths;
}

void SetOverrideFolder(const QString& folder) {
    overrideFolder = folder;
}

bool IsAsPacked() {
    return overrideFolder.isEmpty() && !filter;
}

void SetFilter(std::function<void(const QString&, QByteArray&)> edit) {
    filter = std::move(edit);
}

void OpenPack() {
    const QString folder = QCoreApplication::applicationDirPath();
    // A build folder holds the programs and the pack together, its tools one folder down; an installed program finds
    // it under share/, wherever the tree was put.
    for (const QString place : {".", "..", NELKA_PACK_FOLDER_FROM_PROGRAM}) {
        if (Register(QDir::cleanPath(folder + '/' + place + "/nelka.pack"))) return;
    }
    throw Failure("nelka.pack is missing from " + folder + " and from " +
                  QDir::cleanPath(folder + "/" NELKA_PACK_FOLDER_FROM_PROGRAM));
}

QString CacheFolder(const QString& kind) {
    const QDir kindFolder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + '/' + kind);
    const QString own = BuildId();
    if (!kindFolder.mkpath(own)) return {};
    // Its time is that of its last use, by which the others judge it.
    utimensat(AT_FDCWD, qPrintable(kindFolder.filePath(own)), nullptr, 0);
    usedCacheFolders.insert(kindFolder.filePath(own));
    return kindFolder.filePath(own);
}

void TidyCache() {
    for (const QString& own : std::exchange(usedCacheFolders, {})) {
        const QFileInfo folder(own);
        RemoveUnused(folder.dir(), folder.fileName());
    }
}

void ReleaseReadPages() {
    QFile maps("/proc/self/maps");
    if (packPath.isEmpty() || !maps.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The mapping is read-only, so its pages are as on disk, and a later read fetches them again.
        if (const auto [begin, end] = PackRangeIn(line); begin < end)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
}

}  // namespace nelka::Assets
