#include "engine/Art.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QTemporaryDir>

#include "engine/Assets.h"

namespace nelka {
namespace {

// What Qt's SVG reader cannot parse is a fault, which fails the test.
TEST(Art, EveryPictureInThePackDraws) {
    for (const QString& path : Assets::List("art")) {
        if (!path.endsWith(".svg") && !path.endsWith(".webp") && !path.endsWith(".png")) continue;
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(Art::Render(path.mid(4).section('.', 0, -2), {16, 16}).isNull());
    }
}

QByteArray Svg(const char* viewBox, const char* path) {
    return QString(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="%1"><path d="%2" fill="red"/></svg>)")
        .arg(viewBox, path)
        .toUtf8();
}

QByteArray Png(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    return png.data();
}

// A downloaded picture that Qt would read only with complaints, or could not draw, is no picture; and asking must
// not put those complaints in the log.
TEST(Art, OnlyASoundPictureOfSomeSizeIsOne) {
    const QByteArray sound = Svg("0 0 40 20", "M2 2L38 18L2 18Z");
    const struct {
        const char* damage;
        QByteArray bytes;
        bool isPicture;
    } cases[] = {
        {"none", sound, true},
        {"path data", Svg("0 0 40 20", "M2 2L38 18L2 -7 -7 -7A7 -7 -7 -7 -7 -7 -7Z"), false},
        {"zero size", Svg("0 0 0 0", "M2 2L38 18L2 18Z"), false},
        {"negative size", Svg("0 -7 -7 -7", "M2 2L38 18L2 18Z"), false},
        {"huge size", Svg("0 0 2147483647 2147483647", "M2 2L38 18L2 18Z"), false},
        {"truncated", sound.left(sound.size() / 2), false},
        {"not a picture", "<html><body>svg</body></html>", false},
        {"empty", "", false},
        {"none, in PNG", Png({4, 3}), true},
        {"truncated PNG", Png({4, 3}).left(30), false},
        {"huge PNG", Png({Art::largestSide + 1, 1}), false},
    };
    for (const auto& [damage, bytes, isPicture] : cases) EXPECT_EQ(Art::IsPicture(bytes), isPicture) << damage;
}

// Pixels kept for later runs are found again by name and this: a provided picture that changes must not pass for the
// one kept before, and nothing holds while other files stand in for the pack.
TEST(Art, APicturesLastingIdChangesWithWhatItIs) {
    EXPECT_EQ(Art::LastingId("ui/close"), "");
    EXPECT_EQ(Art::LastingId("unheard/of"), std::nullopt);
    Art::Provide("ui/close", Png({4, 4}));
    const std::optional<QString> small = Art::LastingId("ui/close");
    Art::Provide("ui/close", Png({5, 4}));
    EXPECT_NE(Art::LastingId("ui/close"), small);
    EXPECT_NE(small, "");
    Art::Provide("ui/close", {});
    EXPECT_EQ(Art::LastingId("ui/close"), "");

    const QTemporaryDir overrides;
    Assets::SetOverrideFolder(overrides.path());
    EXPECT_EQ(Art::LastingId("ui/close"), std::nullopt);
    Assets::SetOverrideFolder({});
}

}  // namespace
}  // namespace nelka
