/*
 * Turns names into paths for the open profile's data and reads or writes whole files there. Equal
 * names give equal paths within a profile, and ProfileFolder::Instance() throws while none is
 * open.
 */
#include "platform/store/DataFolder.h"

#include "platform/store/Files.h"
#include "platform/store/ProfileFolder.h"

#include <QCryptographicHash>
#include <QDir>

namespace nelka::DataFolder {
namespace {

constexpr qsizetype longestName = 200;

/// Different names stay different. The ending survives, because players of media go by it.
QString PlainFileName(const QString& name) {
    QByteArray plain = name.toUtf8().toPercentEncoding();
    if (plain.isEmpty() || plain.startsWith('.')) {
        // No encoded name begins with "%_", since a percent sign there precedes two hex digits; so
        // ".." becomes "%_.." without meeting another name.
        plain.prepend("%_");
    }
    if (plain.size() > longestName) {
        // This makes 2 + 64 + 8 = 74 characters, whatever the length of the name.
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

QString PathBeside(const QString& name) {
    return ProfileFolder::Instance().PathOf("data") + PlainFileName(name);
}

std::optional<QByteArray> Read(const QString& name) {
    return ReadFile(PathOf(name));
}

bool Write(const QString& name, const QByteArray& bytes) {
    return WriteFile(PathOf(name), bytes);
}

}  // namespace nelka::DataFolder
