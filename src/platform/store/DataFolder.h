#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The profile's folder for files: room snapshots, banners, cached media. A name may come from the server, so one
/// that is not a plain file name is escaped into one; no name leads out of the folder.
namespace nelka::DataFolder {

/// The full path of the file of that name. The folder exists afterwards.
QString PathOf(const QString& name);
/// The path of a text file, which lies beside the folder with the folder's name as its prefix.
QString PathBeside(const QString& name);

bool Exists(const QString& name);
std::optional<QByteArray> Read(const QString& name);

/// Replaces the file as a whole or leaves it as it was; a failure is logged.
bool Write(const QString& name, const QByteArray& bytes);

}  // namespace nelka::DataFolder
