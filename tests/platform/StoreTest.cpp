/*
 * Tests what the profile's files hold after restarts, kills, full disks, damage and changes by
 * another build. StoreTest works through DeviceStore, where saves become lasting when loop.Step
 * ends the frame. FrameWriting works on KeyValueFile itself: WriteFrame puts one number under all
 * keys, Commit stores it, and Reopen reads it back, so a half-stored frame shows as two numbers.
 * LaterBuild alters the same file through plain SQL before the store opens it.
 */
#include <QDir>
#include <QThread>

#include <signal.h>
#include <sys/wait.h>

#include "engine/Time.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "platform/store/Sqlite.h"
#include "support/FullDisk.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

using StoreTest = ProfileTest;
enum class Colour { Red, Green };

TEST_F(StoreTest, EveryKindComesBackAfterARestart) {
    const QDateTime now = DeviceClock::Now();
    // The quote would end a string literal if names or values were pasted into the SQL text.
    const QString awkward = "نلکا'); DROP TABLE entries; --";
    DeviceStore::Save("number", -7);
    DeviceStore::Save("flag", true);
    DeviceStore::Save(awkward, awkward);
    DeviceStore::Save("date", now.toUTC());
    DeviceStore::Save("never", QDateTime());
    DeviceStore::Save("colour", Colour::Green);
    DeviceStore::Save("list", std::vector{3, 1});
    DeviceStore::Save("gone", 1);
    // This stores "gone" first, so the delete has to remove a stored entry and not just a waiting
    // change.
    loop.Step();
    DeviceStore::DeleteKey("gone");
    Restart();

    EXPECT_EQ(DeviceStore::Load("number", 0), -7);
    EXPECT_TRUE(DeviceStore::Load<bool>("flag"));
    EXPECT_EQ(DeviceStore::Load(awkward, ""), awkward);
    EXPECT_EQ(DeviceStore::Load<QDateTime>("date").time(), now.time());
    // An invalid date is a value of its own: it comes back invalid and isn't replaced by the
    // fallback.
    EXPECT_FALSE(DeviceStore::Load("never", now).isValid());
    EXPECT_EQ(DeviceStore::Load("colour", Colour::Red), Colour::Green);
    EXPECT_THAT(DeviceStore::Load<std::vector<int>>("list"), testing::ElementsAre(3, 1));
    EXPECT_EQ(DeviceStore::Load("flag", 5), 5) << "a value of another kind reads as the fallback";
    EXPECT_THROW(DeviceStore::Load<int>("gone"), Failure);
}

TEST_F(StoreTest, AKillLosesOnlyTheUnfinishedFrame) {
    DeviceStore::Save("coins", 1);
    loop.Step();
    DeviceStore::Save("coins", 2);
    // The 2 was saved after the last Step, so its frame was never finished and the 1 must remain.
    RestartAfterKill();
    EXPECT_EQ(DeviceStore::Load("coins", 0), 1);
}

TEST_F(StoreTest, ASecondGameOnTheProfileIsRefused) {
    EXPECT_THROW(ProfileFolder{folder.path()}, Failure);
    EXPECT_EQ(&ProfileFolder::Instance(), &*profile);
}

TEST_F(StoreTest, NoFileNameLeavesTheDataFolder) {
    // "a/b" and "a%2Fb" would share a file if only the slash were escaped. The last name takes
    // 1,800 bytes in UTF-8, far above the 255 that common file systems allow.
    const QStringList names{"../device.sqlite", "/etc/passwd", "..", ".", "", "a/b", "a%2Fb", QString(900, u'ن')};
    for (const QString& name : names) ASSERT_TRUE(DataFolder::Write(name, name.toUtf8()));
    // Reading starts after all the writes, so two names that shared a file would show here as a
    // wrong content.
    for (const QString& name : names) EXPECT_EQ(DataFolder::Read(name), name.toUtf8());
    EXPECT_EQ(QDir(profile->PathOf("data")).entryList(QDir::Files).size(), names.size());
}

/// A file whose every frame writes its number under all of many keys, so that half a frame shows.
class FrameWriting : public testing::Test {
protected:
    static constexpr int keyCount = 24;

    static void WriteFrame(KeyValueFile& file, int frame) {
        // The filler makes a frame about 9,600 bytes, more than two 4096-byte pages, so a write
        // cut short can leave some keys old and others new.
        for (int key = 0; key < keyCount; ++key) file.Set(QString::number(key), {frame, std::string(400, 'x')});
    }

    /// The number of the frame that the file holds.
    int Reopen() const {
        const KeyValueFile file(path);
        std::set<int> frames;
        for (int key = 0; key < keyCount; ++key) {
            const Json* value = file.Find(QString::number(key));
            // An absent key counts as frame 0. An empty file thus gives 0, and a file with only
            // some of its keys gives two numbers.
            frames.insert(value ? value->at(0).get<int>() : 0);
        }
        EXPECT_EQ(frames.size(), 1) << "the file holds parts of several frames";
        return *frames.begin();
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("device.sqlite");
    const QString asidePath = path + ".damaged-1";
};

TEST_F(FrameWriting, AProcessKilledAtAnyMomentLeavesAWholeFrame) {
    Random random(7);
    int frame = 0;
    for (int round = 0; round < 300; ++round) {
        // The pipe carries no data. The child closes its write end after its first commit, and the
        // parent's read then returns 0, the end of the stream. The parent must close its own copy
        // of that end first, or the read would wait forever.
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            KeyValueFile file(path);
            for (bool told = false;;) {
                // After the fork this counts in the child's copy of `frame`; the parent learns the
                // number only from the file.
                WriteFrame(file, ++frame);
                file.Commit();
                if (!std::exchange(told, true)) close(committed[1]);
            }
        }
        // Two kills in three wait for a first commit: on a busy machine they would all come before the file is open.
        close(committed[1]);
        char none;
        if (round % 3 != 0) ASSERT_EQ(read(committed[0], &none, 1), 0);
        close(committed[0]);
        QThread::usleep(random.Range(0, 12'000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const int reached = Reopen();
        // The child starts one above the last stored number, so a kill before any commit leaves
        // the number equal, and a lower one means that a committed frame was lost.
        ASSERT_GE(reached, frame);
        frame = reached;
    }
    // Of the 300 rounds, the 200 not divisible by three wait for a commit, and each adds at least
    // one frame.
    EXPECT_GE(frame, 200);
    EXPECT_FALSE(QFile::exists(asidePath));
}

TEST_F(FrameWriting, AFullDiskLeavesTheLastWholeFrame) {
    // Ten sizes are tried, from 30,000 to 183,000 bytes, so that the space runs out at different
    // points of a commit.
    for (rlim_t room = 30'000; room < 200'000; room += 17'000) {
        int committed = 0;
        {
            KeyValueFile file(path);
            const FullDisk disk(room);
            // `committed` grows only after a successful Commit. If frame 3 is refused it stays 2,
            // and the reopened file must hold 2, even though frame 3 was still waiting when the
            // file closed.
            for (WriteFrame(file, 1); file.Commit(); WriteFrame(file, committed + 1)) ++committed;
        }
        EXPECT_EQ(Reopen(), committed);
        QFile::remove(path);
    }
}

TEST_F(FrameWriting, AFullDiskStillOpensAndWhatItRefusedIsWrittenLater) {
    std::optional<KeyValueFile> file(path);
    WriteFrame(*file, 1);
    file->Commit();
    file.reset();
    std::optional<FullDisk> disk(0);
    // The file is opened while there is no room at all; reading frame 1 must work even so.
    file.emplace(path);
    const bool couldRead = file->Find("0");
    WriteFrame(*file, 2);
    const bool couldWrite = file->Commit();
    disk.reset();

    EXPECT_TRUE(couldRead);
    EXPECT_FALSE(couldWrite);
    // Nothing is set again before this, so the commit succeeds with the changes that the refused
    // one kept.
    EXPECT_TRUE(file->Commit());
    file.reset();
    EXPECT_EQ(Reopen(), 2);
}

// A write small enough to be only buffered meets the full disk at the rename; one larger than the buffer, before it.
TEST_F(FrameWriting, AFileThatAFullDiskRefusesKeepsWhatItHeld) {
    const QString file = folder.filePath("market.json");
    for (const qsizetype size : {100, 70'000}) {
        ASSERT_TRUE(WriteFile(file, "[]"));
        std::optional<FullDisk> disk(0);
        const bool written = WriteFile(file, QByteArray(size, '!'));
        disk.reset();

        EXPECT_FALSE(written) << size;
        EXPECT_EQ(ReadFile(file), "[]") << size;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"market.json"}) << "a temporary is left";
        // The same bytes are accepted once there is room, so only the full disk caused the
        // refusal.
        EXPECT_TRUE(WriteFile(file, QByteArray(size, '!')));
        EXPECT_EQ(ReadFile(file)->size(), size);
    }
}

/// What a later build may leave in the file, written past this build's store.
class LaterBuild : public FrameWriting {
protected:
    void Write(const char* sql) const {
        // The connection closes when this returns, so the store opens the file with the change
        // already in it.
        Sqlite database(path);
        database.Script(sql);
    }
};

TEST_F(LaterBuild, AnUnreadableValueCostsOnlyItsOwnKey) {
    {
        KeyValueFile file(path);
        WriteFrame(file, 3);
        ASSERT_TRUE(file.Commit());
    }
    Write("INSERT INTO entries VALUES ('LATER-FEATURE', '{not json')");
    KeyValueFile file(path);
    EXPECT_EQ(file.Find("LATER-FEATURE"), nullptr);
    EXPECT_EQ(file.Values().size(), keyCount) << "every other value is read";
    EXPECT_FALSE(QFile::exists(asidePath));
}

TEST_F(LaterBuild, ATableWithAnotherColumnStillTakesEveryChange) {
    // The extra column may be null, so a row without it is accepted. An insert that didn't name
    // its columns would fail here, with two values for three columns.
    Write("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, since INTEGER) WITHOUT ROWID");
    {
        KeyValueFile file(path);
        WriteFrame(file, 4);
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(file.CurrentTrouble(), KeyValueFile::Trouble::None);
    }
    EXPECT_EQ(Reopen(), 4);
}

TEST_F(LaterBuild, AChangeTheFileRefusesIsKeptAndTold) {
    // Here the extra column must have a value and has no default, so an insert that doesn't name
    // it is refused.
    Write("CREATE TABLE entries (key TEXT PRIMARY KEY, value TEXT NOT NULL, since INTEGER NOT NULL) WITHOUT ROWID");
    KeyValueFile file(path);
    WriteFrame(file, 5);
    EXPECT_FALSE(file.Commit());
    EXPECT_EQ(file.CurrentTrouble(), KeyValueFile::Trouble::Refused);
    EXPECT_EQ(file.Find("0")->at(0), 5) << "the game still has it";
}

TEST_F(StoreTest, AWholeNumberBeyondItsKindIsTheNearestItCanBe) {
    DeviceStore::Save("coins", 99'999'999'999);
    DeviceStore::Save("debt", -99'999'999'999);
    DeviceStore::Save("half", 2.5);
    // 99,999,999,999 doesn't fit in an int, so it reads as 2,147,483,647 rather than as its low 32
    // bits.
    EXPECT_EQ(DeviceStore::Load("coins", 0), INT_MAX);
    EXPECT_EQ(DeviceStore::Load("debt", 0), INT_MIN);
    EXPECT_EQ(DeviceStore::Load<qint64>("coins"), 99'999'999'999) << "a wider reader gets it whole";
    EXPECT_EQ(DeviceStore::Load("half", 7), 7) << "a fraction is of another kind";
    // Converting the number would give true, so false shows that the fallback was used.
    EXPECT_EQ(DeviceStore::Load("coins", false), false);
}

TEST_F(FrameWriting, ADamagedFileIsSetAsideUntouched) {
    int copies = 0;
    // Offset 0 destroys the SQLite header. Offset 4096 leaves it whole and, at the default page
    // size, hits the start of the second page.
    for (const qint64 offset : {0, 4096}) {
        {
            KeyValueFile file(path);
            WriteFrame(file, 1);
            ASSERT_TRUE(file.SyncToDisk());
        }
        QFile damaged(path);
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite));
        // The 600 bytes are replaced by as many, so the file keeps its length.
        const QByteArray bytes = damaged.readAll().replace(offset, 600, QByteArray(600, '?'));
        damaged.seek(0);
        damaged.write(bytes);
        damaged.close();

        // Opening the damaged file gives an empty store, in which each key counts as 0. The old
        // bytes must be found beside it, under .damaged-1 in the first round and .damaged-2 in the
        // second.
        EXPECT_EQ(Reopen(), 0);
        QFile aside(path + ".damaged-" + QString::number(++copies));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_TRUE(aside.readAll() == bytes);
    }
}

}  // namespace
}  // namespace nelka
