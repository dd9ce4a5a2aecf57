#include "support/ProfileTest.h"

namespace nelka {
namespace {

using OsTest = ProfileTest;

TEST_F(OsTest, OpensOnlyWebMailAndStoreLinks) {
    const QStringList allowed{"https://nelka.example/a?b=%20", "mailto:a@nelka.example", "bazaar://details?id=x"};
    for (const QString& link : allowed) EXPECT_TRUE(Os::OpenUrl(link));
    for (const char* link : {"file:///etc/passwd", "/bin/sh", "javascript:x", "smb://host", ""}) {
        EXPECT_FALSE(Os::OpenUrl(link)) << link;
    }
    EXPECT_EQ(os->openedUrls, allowed);
}

TEST_F(OsTest, AProfileKeepsItsDeviceIdThroughAKill) {
    os.emplace();
    const QString id = Os::DeviceId();
    RestartAfterKill();
    os.emplace();
    EXPECT_EQ(Os::DeviceId(), id);
    EXPECT_GE(id.size(), 10);
}

}  // namespace
}  // namespace nelka
