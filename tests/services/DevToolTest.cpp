#include "engine/Display.h"
#include "engine/Log.h"
#include "services/devtool/test_scene/TestComponents.h"
#include "support/AppTest.h"
#include "support/FakeWeb.h"

namespace nelka {
namespace {

QImage Plain(QSize size, QRgb color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

TEST(SpriteMerger, LaterPicturesReplaceEarlierOnesUnlessWhollyTransparent) {
    constexpr QRgb red = 0xffff0000, faintBlue = 0x100000ff;
    QImage top = Plain({2, 1}, faintBlue);
    top.setPixel(1, 0, 0x0000ff00);
    const QImage merged = devtest::SpriteMerger::Merge({Plain({600, 2}, red), top});
    EXPECT_EQ(merged.size(), QSize(500, 500));
    EXPECT_EQ(merged.pixel(0, 0), faintBlue);
    EXPECT_EQ(merged.pixel(1, 0), red);
    EXPECT_EQ(merged.pixel(499, 1), red);
    EXPECT_EQ(merged.pixel(0, 2), 0x00ffffffu);
}

TEST(DevToolSetting, OnlyTheFlagTurnsItOn) {
    QProcessEnvironment environment;
    environment.insert("NELKA_DEV", "1");
    EXPECT_FALSE(Settings::Read({}, environment).dev);
    EXPECT_TRUE(Settings::Read({"--dev"}, {}).dev);
}

using DevToolTest = AppTest;

TEST_F(DevToolTest, TheTestServerSignsUpOnlyWithAHost) {
    Start();
    loop.Run(5);
    FakeWeb web;
    web.Serve("https://staging.example/signup", "welcome");
    Attach<devtest::TestServer>(Display::Root(), "");
    Attach<devtest::TestServer>(Display::Root(), "https://staging.example/");
    loop.Run(1.9);
    EXPECT_THAT(web.requested.filter("signup"), testing::IsEmpty());
    loop.Run(0.3);
    EXPECT_EQ(web.requested.filter("signup"), QStringList{"https://staging.example/signup"});
    EXPECT_EQ(web.lastRequest.method, "POST");
    EXPECT_EQ(ParseJsonOrThrow(web.lastRequest.body), (Json{{"", ""}, {"device_id", Os::DeviceId()}}));
    EXPECT_TRUE(Log::RecentLines().last().contains("welcome"));
}

}  // namespace
}  // namespace nelka
