#include "engine/Assets.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QResource>

#include "engine/AssetFilter.h"

namespace nelka::Assets {
namespace {

QString overrideFolder;
std::function<void(const QString&, QByteArray&)> filter;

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

void SetFilter(std::function<void(const QString&, QByteArray&)> edit) {
    filter = std::move(edit);
}

void OpenPack() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (QResource::registerResource(folder + "/nelka.pack")) return;
    if (QResource::registerResource(folder + "/../nelka.pack")) return;
    throw Failure("nelka.pack is missing from " + folder);
}

}  // namespace nelka::Assets
