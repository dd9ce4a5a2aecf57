/*
 * Checks the merging of pictures, the developer flag, the test server's sign-up and the PostRest
 * helper. The network tests put a FakeWeb in place of the real one and move time with loop.Run,
 * since requests and answers come in later frames. What was asked is then read from the fake's
 * record of requests.
 */
#include "engine/Display.h"
#include "engine/Log.h"
#include "server/RequestHandler.h"
#include "services/devtool/test_scene/TestComponents.h"
#include "support/AppTest.h"
#include "support/FakeWeb.h"
#include "support/ProfileTest.h"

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
    // The alpha is zero but the colour is not, so the test shows that alpha alone decides whether
    // a pixel is skipped.
    top.setPixel(1, 0, 0x0000ff00);
    // The canvas is 500 by 500 whatever the inputs: the picture 600 wide is cut at the right edge,
    // and rows that nothing covers stay transparent. The faint blue replaces the red without
    // blending.
    const QImage merged = devtest::SpriteMerger::Merge({Plain({600, 2}, red), top});
    EXPECT_EQ(merged.size(), QSize(500, 500));
    EXPECT_EQ(merged.pixel(0, 0), faintBlue);
    EXPECT_EQ(merged.pixel(1, 0), red);
    EXPECT_EQ(merged.pixel(499, 1), red);
    EXPECT_EQ(merged.pixel(0, 2), 0x00ffffffu);
}

TEST(DevToolSetting, OnlyTheFlagTurnsItOn) {
    // The variable is set and must have no effect; only the argument counts.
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
    // The host ends in a slash, and the expected address has just one before its last part.
    Attach<devtest::TestServer>(Display::Root(), "https://staging.example/");
    // Stops just short of the sign-up, which falls between 1.9 and 2.2 seconds after attaching.
    loop.Run(1.9);
    EXPECT_THAT(web.requested.filter("signup"), testing::IsEmpty());
    loop.Run(0.3);
    EXPECT_EQ(web.requested.filter("signup"), QStringList{"https://staging.example/signup"});
    EXPECT_EQ(web.lastRequest.method, "POST");
    EXPECT_EQ(ParseJsonOrThrow(web.lastRequest.body), (Json{{"", ""}, {"device_id", Os::DeviceId()}}));
    EXPECT_TRUE(Log::RecentLines().last().contains("welcome"));
}

using PostRestTest = ProfileTest;

TEST_F(PostRestTest, AnswersWithTheBodyOfASuccessAndWithAnErrorOtherwise) {
    FakeWeb web;
    web.pages["/made"] = HttpResponse{.status = 201, .body = "made"};
    web.pages["/refused"] = HttpResponse{.status = 500, .body = "refused"};
    web.pages["/unreachable"] = HttpResponse{.error = "no route"};
    // A status outside the 200s gives an error and drops the body, even if the server sent one.
    // Status 0 means that no HTTP answer came.
    const struct {
        QString url;
        int status;
        QString result, error;
    } cases[] = {{"/made", 201, "made", ""},
                 {"/refused", 500, "", "HTTP status 500"},
                 {"/unknown", 404, "", "HTTP status 404"},
                 {"/unreachable", 0, "", "no route"}};
    for (const auto& test : cases) {
        Owner asker;
        std::vector<RequestHandler::RequestResult> answers;
        RequestHandler::PostRest(asker, test.url, R"({"a":1})", [&](const auto& answer) { answers.push_back(answer); });
        EXPECT_TRUE(answers.empty()) << "the answer comes in a later frame";
        loop.Run(0.2);
        // An assertion, because the lines below read the first answer and would be out of range
        // without it.
        ASSERT_EQ(answers.size(), 1u) << test.url.toStdString();
        EXPECT_EQ(answers[0].StatusCode, test.status);
        EXPECT_EQ(answers[0].Result, test.result);
        EXPECT_EQ(answers[0].Error ? answers[0].Error->message : "", test.error);
    }
    EXPECT_EQ(web.lastRequest.method, "POST");
    EXPECT_EQ(web.lastRequest.body, R"({"a":1})");

    bool answered = false;
    auto asker = std::make_unique<Owner>();
    RequestHandler::PostRest(*asker, "/made", "{}", [&](const auto&) { answered = true; });
    // The asker goes after the request is sent but before the loop can deliver the answer.
    asker.reset();
    loop.Run(0.2);
    EXPECT_FALSE(answered) << "an asker that is gone hears nothing";
}

}  // namespace
}  // namespace nelka
