/*
 * Saves pictures to a cache on disk, spoils, ages or trims their files, and checks what can still
 * be loaded. The fixture points the cache at a temporary folder before a test touches it. FileOf
 * works out the path of a key's file, so that tests can reach behind SavedPictures and change the
 * file itself.
 */
#include "engine/quick/SavedPictures.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QTemporaryDir>

#include "engine/Assets.h"

namespace nelka {
namespace {

QImage Sample(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

/// Each test has a cache of its own.
class SavedPicturesTest : public testing::Test {
protected:
    SavedPicturesTest() { qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path())); }
    // The body of a destructor runs before members are destroyed, so the trim still finds the
    // temporary folder in place.
    ~SavedPicturesTest() override { SavedPictures::Trim(0); }

    // Must follow the naming that SavedPictures uses: the SHA-1 of the key in hex, with the ending
    // .pixels.
    static QString FileOf(const QString& key) {
        const QByteArray name = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
        return Assets::CacheFolder("pictures") + '/' + name + ".pixels";
    }

    const QTemporaryDir home;
};

TEST_F(SavedPicturesTest, APictureComesBackAsItWasUnderItsKeyOnly) {
    const QImage red = Sample({30, 20}, QColor(255, 0, 0, 128));
    SavedPictures::Save("red", red);
    EXPECT_EQ(SavedPictures::Load("red"), red);
    EXPECT_TRUE(SavedPictures::Load("blue").isNull());
}

// A file cut short, grown, or swapped for another key's is taken for no picture, and removed.
TEST_F(SavedPicturesTest, ADamagedFileIsNoPictureAndGoes) {
    // The key begins at byte 24, so a file of 10 bytes ends before it.
    const std::function<void(QFile&)> damages[] = {
        [](QFile& file) { file.resize(file.size() - 1); },
        [](QFile& file) { file.resize(file.size() + 4); },
        [](QFile& file) { file.resize(10); },
        [](QFile& file) { file.resize(0); },
        [](QFile& file) {
            file.seek(24);  // the first byte of the key
            file.write("X");
        },
        [](QFile& file) {
            file.seek(4);  // the width
            // Read as a little-endian int this is 2147483647, a width whose byte count overflows
            // 32 bits.
            file.write("\xff\xff\xff\x7f", 4);
        },
    };
    for (size_t index = 0; index < std::size(damages); ++index) {
        SCOPED_TRACE(index);
        // Saved anew in each round, since the load of the round before removed the file.
        SavedPictures::Save("green", Sample({16, 16}, Qt::green));
        QFile file(FileOf("green"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        damages[index](file);
        // Closing writes out what QFile still buffers, so that the load meets the damage.
        file.close();
        EXPECT_TRUE(SavedPictures::Load("green").isNull());
        EXPECT_FALSE(file.exists());
    }
}

TEST_F(SavedPicturesTest, ATrimKeepsTheMostRecentlyRead) {
    const QImage picture = Sample({64, 64}, Qt::blue);
    for (const char* key : {"first", "second", "third", "fourth"}) {
        SavedPictures::Save(key, picture);
        // utimensat takes the access time first and the modification time second, which UTIME_OMIT
        // leaves alone. All four files thus look last read an hour ago, until the loads below
        // touch two of them.
        const timespec anHourAgo[] = {{time(nullptr) - 3600, 0}, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, qPrintable(FileOf(key)), anHourAgo, 0), 0);
    }
    const qint64 eachBytes = QFileInfo(FileOf("first")).size();
    for (const char* key : {"third", "fourth"}) ASSERT_FALSE(SavedPictures::Load(key).isNull());
    SavedPictures::Trim(3 * eachBytes);
    EXPECT_TRUE(SavedPictures::Load("first").isNull());
    EXPECT_TRUE(SavedPictures::Load("second").isNull());
    EXPECT_FALSE(SavedPictures::Load("third").isNull());
    EXPECT_FALSE(SavedPictures::Load("fourth").isNull());
}

TEST_F(SavedPicturesTest, NothingIsKeptWhileOtherFilesStandInForThePack) {
    const QTemporaryDir overrides;
    Assets::SetOverrideFolder(overrides.path());
    SavedPictures::Save("grey", Sample({8, 8}, Qt::gray));
    // Lifted before the load, so that a null picture means that nothing was saved, not that
    // loading was held back.
    Assets::SetOverrideFolder({});
    EXPECT_TRUE(SavedPictures::Load("grey").isNull());
}

}  // namespace
}  // namespace nelka
