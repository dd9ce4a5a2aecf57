/*
 * Tests how banners, videos and texts are kept on disk between uses. The fixture serves generated
 * pictures from a fake web, runs the loop briefly so that answers arrive, and reads the size of
 * what is shown. The list of requested addresses tells whether something came from the web or from
 * the stored file.
 */
#include "core/content/MediaCache.h"

#include <QBuffer>
#include <QFile>

#include "core/content/Banner.h"
#include "engine/Art.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "support/FakeWeb.h"
#include "support/ProfileTest.h"

namespace nelka {
namespace {

class MediaCacheTest : public ProfileTest {
protected:
    /// Well formed, but of no size.
    const QByteArray damagedSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 0"><rect/></svg>)";

    // The picture must be filled because a new QImage has undefined pixels. Saving opens the
    // closed buffer by itself.
    void ServePicture(const QString& url, QSize size) {
        QBuffer png;
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(&png, "PNG");
        web.Serve(url, png.data());
    }

    /// The size of what a fresh banner of 10 by 10 shows for the address.
    QSize Shown(const QString& url) {
        Banner banner("Banner.png", {10, 10});
        banner.Fetch(url);
        loop.Run(0.1);
        return Art::NaturalSize(banner.Picture()).toSize();
    }

    FakeWeb web;
    Owner asker;
};

TEST_F(MediaCacheTest, ABannerIsDownloadedUnlessItsFileLoadsAndCameFromThisAddress) {
    ServePicture("/a", {4, 30});
    ServePicture("/b", {20, 20});
    EXPECT_EQ(Shown("/a"), QSize(4, 30));
    // A 20 by 20 picture is brought down to the banner's 10 by 10, whereas the 4 by 30 one keeps
    // its size.
    EXPECT_EQ(Shown("/b"), QSize(10, 10));
    EXPECT_EQ(Shown("/a"), QSize(4, 30));
    Restart();
    EXPECT_EQ(Shown("/a"), QSize(4, 30));
    // Both addresses share one file, so /b replaced /a and the third banner had to fetch it again.
    // The fourth, after the restart, was served from the file.
    EXPECT_EQ(web.requested, (QStringList{"/a", "/b", "/a"}));

    for (const QByteArray& damaged : {QByteArray("damaged"), damagedSvg}) {
        // The first content is no picture at all, the second parses but has no size; either must
        // lead to a new download.
        DataFolder::Write("Banner.png", damaged);
        EXPECT_EQ(Shown("/a"), QSize(4, 30));
    }
    QFile::remove(DataFolder::PathOf("Banner.png"));
    EXPECT_EQ(Shown("/a"), QSize(4, 30));
}

TEST_F(MediaCacheTest, WhatIsNoPictureIsNeitherShownNorStored) {
    ServePicture("/a", {4, 4});
    Shown("/a");
    web.Serve("/page", "<html>");
    web.Serve("/flat", damagedSvg);
    for (const char* url : {"/page", "/flat", "/missing", ""}) EXPECT_TRUE(Shown(url).isEmpty());
    // The stored picture of /a survived the failed addresses and is returned at once, without
    // running the loop.
    EXPECT_EQ(Art::NaturalSize(MediaCache::GetSpriteFromData(asker, "Banner.png", {9, 9}, "/a", {})), QSize(4, 4));
}

TEST_F(MediaCacheTest, AFailedVideoLeavesTheStoredOneAsItWas) {
    web.Serve("/film", "frames");
    QStringList outcomes;
    for (const char* url : {"/film", "/missing", "/film"}) {
        MediaCache::GetVideoFromData(
            asker, "../news", url, [&](const QString& path) { outcomes << *ReadFile(path); },
            [&] { outcomes << "failed"; });
        loop.Run(0.1);
    }
    EXPECT_EQ(outcomes, (QStringList{"frames", "failed", "frames"}));
    // The third call is answered from the stored video, which the failure in between has not
    // removed.
    EXPECT_EQ(web.requested.count("/film"), 1);
}

TEST_F(MediaCacheTest, ATextLiesBesideTheDataFolder) {
    EXPECT_FALSE(MediaCache::ReadTextData("Seen"));
    // The text comes first and the name second. The name is appended to "data" without a
    // separator, which makes the file dataSeen.
    MediaCache::WriteData("[\"خبر\"]", "Seen");
    EXPECT_EQ(MediaCache::ReadTextData("Seen"), "[\"خبر\"]");
    EXPECT_TRUE(QFile::exists(profile->PathOf("dataSeen")));
}

}  // namespace
}  // namespace nelka
