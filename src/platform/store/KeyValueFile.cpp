/*
 * Keeps a map of JSON values in memory and mirrors it to one SQLite table. Opening checks the
 * file, creates the table if need be and reads its rows; from then on Find() answers from memory
 * alone. Set() and Remove() note each changed key, and Commit() writes the noted keys in one
 * transaction and forgets them only once it has succeeded. SyncToDisk() commits first and then
 * checkpoints the write-ahead log.
 */
#include "platform/store/KeyValueFile.h"

#include "engine/Log.h"
#include "platform/store/Sqlite.h"

#include <QFile>

#include <sqlite3.h>

namespace nelka {
namespace {

// SQLite reports what this check finds as rows, not as an error code, and a sound file gives the
// single row "ok". Throwing SQLITE_CORRUPT sends a bad result down the constructor's path for
// damaged files.
void CheckIntegrity(Sqlite& database) {
    SqliteStatement check = database.Query("PRAGMA quick_check(1)");
    if (check.Step() && check.Bytes(0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, check.Bytes(0));
    }
}

/// A value that is no JSON, as a later build might write under a key of its own, is left out of the map and left as
/// it is in the file; every other value is still read.
std::map<QString, Json> ReadEntries(Sqlite& database, const QString& path) {
    std::map<QString, Json> entries;
    for (SqliteStatement row = database.Query("SELECT key, value FROM entries"); row.Step();) {
        // With exceptions turned off, bad text gives a discarded value, so one such row does not
        // end the loop.
        Json value = Json::parse(row.Bytes(1), nullptr, false);
        if (value.is_discarded()) {
            Log::Error(QString("%1 holds an unreadable value under '%2', which is left out").arg(path, row.Text(0)));
            continue;
        }
        entries.emplace(row.Text(0), std::move(value));
    }
    return entries;
}

QString UnusedAsideName(const QString& path) {
    // Earlier damaged files are kept: if "x.damaged-1" exists, the next one becomes "x.damaged-2".
    for (int number = 1;; ++number) {
        const QString name = path + ".damaged-" + QString::number(number);
        if (!QFile::exists(name)) {
            return name;
        }
    }
}

}  // namespace

KeyValueFile::KeyValueFile(QString path) : path(std::move(path)) {
    try {
        Open();
    } catch (const SqliteError& error) {
        if (!error.IsDamage()) {
            const auto cause =
                error.code == SQLITE_FULL ? UnusableProfile::Cause::DiskFull : UnusableProfile::Cause::ReadOnly;
            throw UnusableProfile(cause, "cannot open " + this->path + ": " + error.what());
        }
        Log::Error(QString("%1 is damaged (%2) and is set aside").arg(this->path, error.what()));
        SetAside();
        Open();
    }
}

KeyValueFile::~KeyValueFile() = default;

void KeyValueFile::Open() {
    database = std::make_unique<Sqlite>(path, Sqlite::Access::Exclusive);
    CheckIntegrity(*database);
    database->Script("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    values = ReadEntries(*database, path);
}

void KeyValueFile::SetAside() {
    // The connection has to be closed before its file is moved, and Open() then starts a new file
    // under the old path.
    database.reset();
    const QString aside = UnusedAsideName(path);
    if (!QFile::rename(path, aside)) {
        throw Failure("cannot set the damaged file " + path + " aside");
    }
    // The log must not stay beside the new file that takes this path. The result is ignored,
    // because there may be no log left after closing.
    QFile::rename(path + "-wal", aside + "-wal");
}

const Json* KeyValueFile::Find(const QString& key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : &entry->second;
}

void KeyValueFile::Set(const QString& key, Json value) {
    // The types are compared as well because 1 and 1.0 count as equal in JSON values, and a change
    // from one to the other would be dropped.
    if (const Json* held = Find(key); held && held->type() == value.type() && *held == value) {
        return;
    }
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void KeyValueFile::Remove(const QString& key) {
    if (values.erase(key) > 0) {
        changedKeys.insert(key);
    }
}

void KeyValueFile::Wipe() {
    // The keys are noted before the map is emptied; WriteChanges() then finds no value for them
    // and deletes their rows.
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
    wiped = SyncToDisk();
}

bool KeyValueFile::Commit() {
    if (wiped) return true;
    if (changedKeys.empty()) {
        return true;
    }
    try {
        database->Transaction([this] { WriteChanges(); });
    } catch (const SqliteError& error) {
        // The former state decides about logging, so a disk that stays full through many frames is
        // logged once, not at each try.
        const Trouble before = std::exchange(trouble, error.code == SQLITE_FULL ? Trouble::DiskFull : Trouble::Refused);
        if (before == Trouble::None) {
            Log::Error(QString("cannot write %1 (%2); the changes are kept for another try").arg(path, error.what()));
        }
        return false;
    }
    changedKeys.clear();
    trouble = Trouble::None;
    return true;
}

void KeyValueFile::WriteChanges() {
    // The map is asked only now, so a key set three times since the last commit is written once,
    // and one set and then removed becomes a DELETE.
    for (const QString& key : changedKeys) {
        if (const Json* value = Find(key)) {
            // Invalid UTF-8 in a text is replaced, where the default handler would throw.
            const std::string text = value->dump(-1, ' ', false, Json::error_handler_t::replace);
            // The columns are named, for a later build may have added one of its own.
            database->Execute("INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)", key, text);
        } else {
            database->Execute("DELETE FROM entries WHERE key = ?", key);
        }
    }
}

bool KeyValueFile::SyncToDisk() {
    if (!Commit()) {
        return false;
    }
    try {
        // Under synchronous = NORMAL a commit alone does not wait for the disk; the checkpoint
        // syncs the log and copies it into the database file.
        database->Script("PRAGMA wal_checkpoint(FULL)");
        trouble = Trouble::None;
        return true;
    } catch (const SqliteError& error) {
        Log::Error(QString("cannot sync %1: %2").arg(path, error.what()));
        trouble = error.code == SQLITE_FULL ? Trouble::DiskFull : Trouble::Refused;
        return false;
    }
}

}  // namespace nelka
