#include "platform/store/DataFolder.h"

#include "engine/Log.h"
#include "platform/store/ProfileFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSaveFile>

namespace nelka::DataFolder {
namespace {

constexpr qsizetype longestName = 200;

/// Different names stay different. The ending survives, because players of media go by it.
QString PlainFileName(const QString& name) {
    QByteArray plain = name.toUtf8().toPercentEncoding();
    if (plain.isEmpty() || plain.startsWith('.')) {
        plain.prepend("%_");
    }
    if (plain.size() > longestName) {
        plain = "%_" + QCryptographicHash::hash(plain, QCryptographicHash::Sha256).toHex() + plain.right(8);
    }
    return QString::fromLatin1(plain);
}

}  // namespace

QString PathOf(const QString& name) {
    const QString folder = ProfileFolder::Instance().PathOf("data");
    QDir().mkpath(folder);
    return folder + '/' + PlainFileName(name);
}

bool Exists(const QString& name) {
    return QFile::exists(PathOf(name));
}

std::optional<QByteArray> Read(const QString& name) {
    QFile file(PathOf(name));
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool Write(const QString& name, const QByteArray& bytes) {
    QSaveFile file(PathOf(name));
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    Log::Warning(QString("Failed to write data %1: %2").arg(name, file.errorString()));
    return false;
}

}  // namespace nelka::DataFolder
