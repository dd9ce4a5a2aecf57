#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/Assets.h"

namespace nelka {
namespace {

void MakeOlder(const QString& path, int days) {
    const time_t then = QDateTime::currentDateTimeUtc().addDays(-days).toSecsSinceEpoch();
    const timespec times[] = {{then, 0}, {then, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, qPrintable(path), times, 0), 0);
}

// Folders of other builds go once no program has opened them for a week; this build's and recent ones stay, with
// what is in them.
TEST(CacheFolder, KeepsThisBuildsAndRemovesThoseUnusedForAWeek) {
    const QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    const QString first = Assets::CacheFolder("sample");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(first.startsWith(home.path()));
    QFile kept(first + "/made");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    MakeOlder(first, 30);

    const QDir kind(QFileInfo(first).path());
    for (const char* other : {"stale", "recent"}) ASSERT_TRUE(kind.mkpath(other));
    MakeOlder(kind.filePath("stale"), 8);
    MakeOlder(kind.filePath("recent"), 6);

    EXPECT_EQ(Assets::CacheFolder("sample"), first);
    EXPECT_TRUE(QFile::exists(first + "/made"));
    EXPECT_TRUE(kind.exists("recent"));
    EXPECT_FALSE(kind.exists("stale"));
    if (before.isNull()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", before);
    }
}

}  // namespace
}  // namespace nelka
