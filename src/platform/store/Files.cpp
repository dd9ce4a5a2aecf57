#include "platform/store/Files.h"

#include <QDir>
#include <QSaveFile>

#include "engine/Log.h"

namespace nelka {

std::optional<QByteArray> ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    // A small write is only buffered, and commit() alone would rename a temporary that a full disk left empty over
    // the old file and still say that it succeeded: the bytes must have reached the file before it may replace it.
    const bool isWritten = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
                           file.error() == QFileDevice::NoError;
    if (isWritten && file.commit()) return true;
    Log::Warning(QString("Failed to write data %1: %2").arg(path, file.errorString()));
    return false;
}

}  // namespace nelka
