#include "kills/Recording.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDirIterator>

#include "core/startup/GameInitializer.h"
#include "drive/Belongings.h"
#include "engine/Time.h"
#include "home/cascade/PendingRewards.h"

namespace nelka::kills {
namespace {

/// By every database of the process: the game's and its server's.
int commitCount = 0;

int CountCommits(sqlite3* database, char**, const sqlite3_api_routines*) {
    sqlite3_commit_hook(
        database, [](void*) { return ++commitCount, SQLITE_OK; }, nullptr);
    return SQLITE_OK;
}

/// With what a won level has left for the home screen to pay, which the next start owes the player.
Json Due(drive::Driver& game, const Case& played) {
    Json due = Holdings(game, played);
    due["Coin"] = due["Coin"].get<int>() + PendingRewards::LevelCoins();
    due["Diamond"] = due["Diamond"].get<int>() + GameInitializer::Instance().rewardedDCurrency.Get();
    return due;
}

/// What the profile's files that are no databases hold, by their sizes and times, which every rewrite changes: they
/// change without a commit. The local server's files are left to its commits.
QByteArray PlainFiles(const QString& profile) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (QDirIterator files(profile, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (path.contains(".sqlite") || path.startsWith(profile + "/server/")) continue;
        struct stat file {};
        if (stat(QFile::encodeName(path), &file) != 0) continue;
        hash.addData(path.toUtf8());
        hash.addData(QByteArray::number(qint64(file.st_size)) + ' ' + QByteArray::number(qint64(file.st_mtim.tv_sec)) +
                     '.' + QByteArray::number(qint64(file.st_mtim.tv_nsec)));
    }
    return hash.result();
}

}  // namespace

Json Holdings(drive::Driver& game, const Case& played) {
    Json holdings = ToJson(drive::Belongings());
    for (const QString& key : played.keys) {
        const QString query = key.startsWith('=') ? key.mid(1) : "get \"" + key + '"';
        holdings[key.toStdString()] = *game.Run(query);
    }
    return holdings;
}

void CopyProfile(const QString& from, const QString& to) {
    for (QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        const QFileInfo copy(to + path.mid(from.size()));
        if (!copy.dir().mkpath(".") || !QFile::copy(path, copy.filePath())) throw Failure("cannot copy " + path);
    }
}

Recording::Recording(const Case& played, uint64_t seed) {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(CountCommits));
    drive::Driver game({.seed = seed});
    for (const QString& line : played.setUp) game.Run(line);
    game.RequireRunning();
    before = Due(game, played);
    // As over a real network, there is a while in which the server has acted and the game has not heard of it.
    game.Run("server delay * 0.2");
    game.stepped.Add(game, [&] { NoteFrame(game, played); });
    for (const QString& line : played.claim) game.Run(line);
    game.Run({"gohome", "dismiss"});
    after = Holdings(game, played);
    if (after == before) throw Failure("it pays nothing");
}

void Recording::NoteFrame(drive::Driver& game, const Case& played) {
    const bool filesChanged = std::exchange(copiedFiles, PlainFiles(game.settings.profile)) != copiedFiles;
    if (std::exchange(copiedAtCommit, commitCount) != commitCount || filesChanged) {
        remains.push_back({folder.filePath(QString::number(frame)), {}});
        CopyProfile(game.settings.profile, remains.back().profile);
    }
    remains.back().moments.push_back({frame++, DeviceClock::UtcNow(), game.ServerTime(), Due(game, played) != before});
}

}  // namespace nelka::kills
