#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include "platform/os/DesktopOs.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

class OsTest : public ProfileTest {
protected:
    OsTest() {
        Os::LinkFailed().Add(listener, [this](const QUrl& link, bool refused) {
            failures << (refused ? "refused " : "failed ") + link.toString(QUrl::FullyEncoded);
        });
    }

    /// Runs frames, and Qt's events, until `done` holds or that time has passed.
    void RunUntil(const std::function<bool()>& done, int milliseconds = 10000) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < milliseconds) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            loop.Step();
        }
    }

    Owner listener;
    QStringList failures;
};

TEST_F(OsTest, OpensOnlyWebMailAndStoreLinksAndTellsOfEveryFailure) {
    const QStringList allowed{"https://nelka.example/a?b=%20", "mailto:a@nelka.example", "bazaar://details?id=x"};
    for (const QString& link : allowed) EXPECT_TRUE(Os::OpenUrl(link));
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "javascript:x", "smb://host", ""}) {
        EXPECT_FALSE(Os::OpenUrl(link)) << link;
    }
    EXPECT_EQ(os->openedUrls, allowed);
    // The refusals are already here though no frame has run, unlike the failure further down,
    // which comes only with loop.Step.
    EXPECT_EQ(failures, QStringList({"refused file:///etc/passwd", "refused /bin/sh", "refused javascript:x",
                                     "refused smb://host", "refused "}));

    // Without a program for it, a link is taken, and its failure comes in a frame, as on a desktop.
    failures.clear();
    os->opensLinks = false;
    EXPECT_TRUE(Os::OpenUrl("mailto:a@nelka.example"));
    EXPECT_TRUE(failures.isEmpty());
    loop.Step();
    EXPECT_EQ(failures, QStringList{"failed mailto:a@nelka.example"});
}

/// The desktop's opener is xdg-open, here a script that notes its link and fails for some.
TEST_F(OsTest, TheDesktopTellsWhenItsOpenerFindsNoProgram) {
    const QString bin = folder.filePath("bin"), noted = folder.filePath("noted");
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile script(bin + "/xdg-open");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script appends its argument to the noted file, then exits with 3 if the link contains
    // "fail", and with 0 otherwise.
    script.write(("#!/bin/sh\necho \"$1\" >> '" + noted + "'\ncase \"$1\" in *fail*) exit 3;; esac\n").toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder goes first in PATH so that this script is found before any installed xdg-open.
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    os.reset();
    std::optional<DesktopOs> desktop(std::in_place, "test-device-0002");
    // The listener is added again for the new Os. The expected list at the end has one entry
    // without the "failed " prefix, so the constructor's handler must no longer be called.
    Os::LinkFailed().Add(listener, [this](const QUrl& link, bool) { failures << link.toString(); });

    EXPECT_TRUE(Os::OpenUrl("https://nelka.example/a b"));
    EXPECT_TRUE(Os::OpenUrl("mailto:fail@nelka.example?body=x"));
    const auto notedLines = [&] {
        QFile file(noted);
        return file.open(QIODevice::ReadOnly) ? QString(file.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    };
    // Both conditions are needed: the failure may be told before the other script has written its
    // line. The two processes finish in any order, hence the unordered comparison below.
    RunUntil([&] { return !failures.isEmpty() && notedLines().size() == 2; });
    RunUntil([] { return false; }, 500);  // time for a wrong report of the link that opened
    // PATH belongs to the whole process, so it is put back for the tests that follow.
    qputenv("PATH", path);

    EXPECT_THAT(notedLines(),
                testing::UnorderedElementsAre("https://nelka.example/a%20b", "mailto:fail@nelka.example?body=x"));
    EXPECT_EQ(failures, QStringList{"mailto:fail@nelka.example?body=x"});
    desktop.reset();
}

TEST_F(OsTest, AProfileKeepsItsDeviceIdThroughAKill) {
    // Each emplace makes a new Os on the same profile, so an equal id after the kill must come
    // from what was stored, not from memory.
    os.emplace();
    const QString id = Os::DeviceId();
    RestartAfterKill();
    os.emplace();
    EXPECT_EQ(Os::DeviceId(), id);
    EXPECT_GE(id.size(), 10);
}

}  // namespace
}  // namespace nelka
