/*
 * Opens the local server's SQLite database and makes sure that its tables exist. A data folder
 * gives a file there, created beforehand with narrow permissions; an empty folder name gives a
 * database in memory, which is gone once it is closed. The constructor goes from the file to the
 * connection's settings and then to the tables, and the foreign key setting has to come before the
 * tables' transaction.
 */
#include "local_server/Context.h"

#include <QDir>
#include <QFile>

namespace nelka::local {
namespace {

// This runs whenever a Context is made, so each statement has to do nothing where its table or
// index exists. A column added here would therefore not reach a table made earlier. Deleting a
// user or a group takes along the rows that refer to it with ON DELETE CASCADE, while objects,
// gift_uses and a message's sender hold plain ids and stay. SQLite lets a UNIQUE column hold many
// NULLs, so any number of sample players can go without a device.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS settings (name TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;

-- A sample player has no device, so nobody can log in as one.
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY, device TEXT UNIQUE, username TEXT NOT NULL, display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '', lang_tag TEXT NOT NULL DEFAULT 'en', location TEXT NOT NULL DEFAULT '',
    timezone TEXT NOT NULL DEFAULT '', metadata TEXT NOT NULL DEFAULT '{}', wallet TEXT NOT NULL DEFAULT '{}',
    created INTEGER NOT NULL, updated INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS objects (
    owner TEXT NOT NULL, collection TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
    readable INTEGER NOT NULL, writable INTEGER NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL,
    PRIMARY KEY (owner, collection, key));

-- period_end is 0 on a board that never resets.
CREATE TABLE IF NOT EXISTS scores (
    board TEXT NOT NULL, period_end INTEGER NOT NULL, owner TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    score INTEGER NOT NULL, submissions INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0,
    created INTEGER NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (board, period_end, owner)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS groups (
    id TEXT PRIMARY KEY, creator TEXT NOT NULL, name TEXT NOT NULL, folded_name TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL, icon TEXT NOT NULL, city TEXT NOT NULL, open INTEGER NOT NULL,
    required_level INTEGER NOT NULL, capacity INTEGER NOT NULL, created INTEGER NOT NULL, updated INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS members (
    group_id TEXT NOT NULL REFERENCES groups ON DELETE CASCADE, user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE,
    role INTEGER NOT NULL, UNIQUE (group_id, user_id));
CREATE INDEX IF NOT EXISTS members_by_user ON members (user_id);

CREATE TABLE IF NOT EXISTS messages (
    position INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE,
    group_id TEXT NOT NULL REFERENCES groups ON DELETE CASCADE, code INTEGER NOT NULL, kind INTEGER NOT NULL,
    sender TEXT NOT NULL, username TEXT NOT NULL, content TEXT NOT NULL,
    created INTEGER NOT NULL, updated INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS messages_by_group ON messages (group_id, position);

CREATE TABLE IF NOT EXISTS gift_uses (
    code TEXT NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY (code, user_id)) WITHOUT ROWID;

-- The token of each player's last claim of a kind that pays once: a gift code, a referral.
CREATE TABLE IF NOT EXISTS claims (
    user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, request TEXT NOT NULL, token TEXT NOT NULL,
    PRIMARY KEY (user_id, request)) WITHOUT ROWID;

-- The score that a device sent under a token and has not heard confirmed. It sends the same token again, with a
-- total that may have grown meanwhile, until it hears an answer.
CREATE TABLE IF NOT EXISTS score_batches (
    user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, function TEXT NOT NULL, token TEXT NOT NULL,
    added INTEGER NOT NULL, PRIMARY KEY (user_id, function)) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS referral_codes (
    code TEXT PRIMARY KEY, user_id TEXT NOT NULL UNIQUE REFERENCES users ON DELETE CASCADE) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS referrals (
    user_id TEXT PRIMARY KEY REFERENCES users ON DELETE CASCADE, inviter TEXT NOT NULL) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS reports (
    reporter TEXT NOT NULL REFERENCES users ON DELETE CASCADE, target TEXT NOT NULL, reason TEXT NOT NULL,
    explanation TEXT NOT NULL, created INTEGER NOT NULL, PRIMARY KEY (reporter, target)) WITHOUT ROWID;

-- What the sample players are going to do.
CREATE TABLE IF NOT EXISTS agenda (
    errand INTEGER NOT NULL, group_id TEXT NOT NULL REFERENCES groups ON DELETE CASCADE,
    user_id TEXT NOT NULL REFERENCES users ON DELETE CASCADE, due INTEGER NOT NULL,
    PRIMARY KEY (errand, group_id, user_id)) WITHOUT ROWID;
)";

/// The file is its owner's alone: it holds the secret that signs tokens, and the players' device ids.
QString PrepareFile(const QString& folder) {
    QDir().mkpath(folder);
    QFile file(DatabaseFile(folder));
    // NewOnly makes this fail on a file that exists, where WriteOnly alone would empty it. A new
    // file is left with no bytes in it, which SQLite takes for an empty database, so the
    // permissions are narrowed before any secret is written.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return file.fileName();
}

}  // namespace

QString DatabaseFile(const QString& dataFolder) {
    return QDir(dataFolder).filePath("server.db");
}

Context::Context(const QString& dataFolder, bool checkpoints)
    : db(dataFolder.isEmpty() ? ":memory:" : PrepareFile(dataFolder)) {
    db.Script("PRAGMA foreign_keys = ON");
    // In WAL mode, commits then stay in the log file until something else runs a checkpoint, so
    // server.db by itself can lack the newest ones.
    if (!checkpoints) db.Script("PRAGMA wal_autocheckpoint = 0");
    db.Transaction([this] { db.Script(Schema); });
}

}  // namespace nelka::local
