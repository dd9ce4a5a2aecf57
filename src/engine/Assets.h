#pragma once

#include <QByteArray>
#include <QStringList>

#include "engine/Json.h"

namespace nelka {

/// The files shipped with the game, by their path in the repository: "content/levels/001.txt", "art/ui/close.svg".
namespace Assets {

bool Exists(const QString& path);
/// Throws a Failure when there is no such file.
QByteArray Read(const QString& path);
/// The paths of all files in and below a folder, sorted.
QStringList List(const QString& folder);
/// A name for the file that QFile and its kin can open.
QString FileName(const QString& path);

/// Files under `folder` stand in for the packed ones of the same path; an empty name ends that.
void SetOverrideFolder(const QString& folder);
/// No folder or filter stands in for the packed files.
bool IsAsPacked();
/// The pack lies mapped in memory, and each of its pages that has been read counts against the game until the
/// system runs short. Most are read once, for a start or a screen's first opening: this hands them back.
void ReleaseReadPages();
/// Finds nelka.pack beside the program, one folder up, or where the installation puts it.
void OpenPack();
/// A folder of the user's cache for what this program makes of this pack, such as compiled templates. Another build
/// of either gets a folder of its own, so nothing made from an older one is ever taken. Empty when there is no room
/// for it.
QString CacheFolder(const QString& kind);
/// Removes the old folders of the kinds asked for: those of other builds unused for a week, or for an hour when eight
/// newer ones are in use. It takes a while after many builds, so a process does it as it ends.
void TidyCache();

}  // namespace Assets

/// Reads content/`name` as a T. The Failure for a bad file names the file, the field and the reason.
/// A T that has `void Check() const` is checked with it; see Require.
template <class T>
T LoadContent(const QString& name) {
    const QString path = "content/" + name;
    const QByteArray text = Assets::Read(path);
    try {
        T value = ReadJson<T>(ParseJsonOrThrow(text));
        if constexpr (requires { value.Check(); }) value.Check();
        return value;
    } catch (const Failure& failure) {
        throw Failure(path + ": " + failure.Reason());
    }
}

/// For a record's Check: `Require(price > 0, "price", "must be above 0")`.
inline void Require(bool holds, const QString& field, const QString& reason) {
    if (!holds) throw Failure(field + ": " + reason);
}

}  // namespace nelka
