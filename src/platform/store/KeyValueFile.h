#pragma once

#include "engine/Failure.h"
#include "engine/Json.h"

#include <QString>

#include <map>
#include <memory>
#include <set>

namespace nelka {

class Sqlite;

/// A profile that the game cannot use at all, and the reason that the player can do something about.
class UnusableProfile : public Failure {
public:
    enum class Cause { DiskFull, ReadOnly, InUse };
    UnusableProfile(Cause cause, const QString& reason) : Failure(reason), cause(cause) {}
    const Cause cause;
};

/// A map of typed values, held in memory and mirrored to one SQLite file. Changes reach the file only through
/// Commit(), all together or not at all, so the file always holds a state that the map really had.
class KeyValueFile {
public:
    /// A damaged file is set aside and the map starts empty. Throws an UnusableProfile when the file cannot be opened.
    explicit KeyValueFile(QString path);
    ~KeyValueFile();

    /// Null when the key is absent.
    const Json* Find(const QString& key) const;
    const std::map<QString, Json>& Values() const { return values; }
    void Set(const QString& key, Json value);
    void Remove(const QString& key);

    /// Writes what has changed. On failure the changes stay pending, and the next call tries again.
    bool Commit();
    /// Commits and waits until the disk has it.
    bool SyncToDisk();
    /// Empties the map and the file, for a game that is about to quit: no later change reaches the file.
    void Wipe();

    /// Why the file lacks changes that the map has: nothing while it holds them all.
    enum class Trouble { None, DiskFull, Refused };
    Trouble CurrentTrouble() const { return trouble; }

private:
    void Open();
    void SetAside();
    void WriteChanges();

    QString path;
    std::unique_ptr<Sqlite> database;
    std::map<QString, Json> values;
    std::set<QString> changedKeys;
    Trouble trouble = Trouble::None;
    bool wiped = false;
};

}  // namespace nelka
