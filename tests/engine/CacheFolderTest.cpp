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

void MakeOlder(const QString& path, int hours) {
    const time_t then = QDateTime::currentDateTimeUtc().addSecs(-3600 * hours).toSecsSinceEpoch();
    const timespec times[] = {{then, 0}, {then, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, qPrintable(path), times, 0), 0);
}

// Folders of other builds go once no program has opened them for a week, or for an hour when eight others were used
// since; this build's stays, with what is in it.
TEST(CacheFolder, KeepsThisBuildsAndRemovesOldOnes) {
    const QTemporaryDir home;
    const QByteArray before = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path()));
    const QString first = Assets::CacheFolder("sample");
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(first.startsWith(home.path()));
    QFile kept(first + "/made");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    MakeOlder(first, 30 * 24);

    const QDir kind(QFileInfo(first).path());
    const std::pair<const char*, int> others[] = {{"stale", 8 * 24}, {"lastWeek", 6 * 24}, {"today", 2}};
    for (const auto& [name, hours] : others) {
        ASSERT_TRUE(kind.mkpath(name));
        MakeOlder(kind.filePath(name), hours);
    }
    EXPECT_EQ(Assets::CacheFolder("sample"), first);
    Assets::TidyCache();
    EXPECT_TRUE(QFile::exists(first + "/made"));
    EXPECT_TRUE(kind.exists("lastWeek"));
    EXPECT_TRUE(kind.exists("today"));
    EXPECT_FALSE(kind.exists("stale"));

    // Eight used in the last hour push the older two out.
    for (int index = 0; index < 8; ++index) ASSERT_TRUE(kind.mkpath(QString("recent%1").arg(index)));
    EXPECT_EQ(Assets::CacheFolder("sample"), first);
    Assets::TidyCache();
    EXPECT_FALSE(kind.exists("lastWeek"));
    EXPECT_FALSE(kind.exists("today"));
    EXPECT_TRUE(kind.exists("recent0"));
    if (before.isNull()) {
        qunsetenv("XDG_CACHE_HOME");
    } else {
        qputenv("XDG_CACHE_HOME", before);
    }
}

}  // namespace
}  // namespace nelka
