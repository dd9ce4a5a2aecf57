#include "engine/quick/SunburstLight.h"

#include <gtest/gtest.h>
#include <QPainter>

#include "engine/Art.h"

namespace nelka {
namespace {

constexpr int pixels = 200;

/// The rays' art turned as Qt turns a picture, on black.
QImage ArtTurned(double degrees) {
    const QImage art = Art::Render("ui/rays", {pixels, pixels});
    QImage turned(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    turned.fill(Qt::transparent);
    QPainter painter(&turned);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    painter.translate(pixels / 2.0, pixels / 2.0);
    painter.rotate(degrees);
    painter.drawImage(QPointF(-pixels / 2.0, -pixels / 2.0), art);
    return turned;
}

QImage Drawn(double degrees, QColor tint = Qt::white) {
    QImage frame(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    SunburstLight::Draw(frame, *SunburstLight::MapOf(pixels), degrees, tint);
    return frame;
}

/// How far apart the two are in light, on average over all pixels, out of 255.
double MeanAlphaGap(const QImage& one, const QImage& other) {
    double gap = 0;
    for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) gap += std::abs(qAlpha(one.pixel(x, y)) - qAlpha(other.pixel(x, y)));
    }
    return gap / (pixels * pixels);
}

TEST(Sunburst, LooksAsTheRaysArtTurnedByAsMuchEveryWayRound) {
    for (const double degrees : {0.0, 7.0, 22.5, -11.0, 367.0}) {
        SCOPED_TRACE(degrees);
        // Turning the art resamples and so blurs it a little.
        EXPECT_LT(MeanAlphaGap(Drawn(degrees), ArtTurned(degrees)), 3);
        // The same measure tells a turn the other way apart.
        EXPECT_GT(MeanAlphaGap(Drawn(degrees), ArtTurned(degrees + 10)), 20);
    }
}

TEST(Sunburst, TintsItsLightAndLeavesWhatLiesBeyondTheRound) {
    const QImage frame = Drawn(0, QColor(255, 200, 0, 128));
    const QRgb middle = frame.pixel(pixels / 2, pixels / 2 - 20);
    EXPECT_NEAR(qAlpha(middle), 128 * 0.84, 3);
    EXPECT_NEAR(qRed(middle), qAlpha(middle), 1);
    EXPECT_NEAR(qGreen(middle), qAlpha(middle) * 200 / 255, 1);
    EXPECT_EQ(qBlue(middle), 0);
    EXPECT_EQ(frame.pixel(0, 0), 0U);
    EXPECT_EQ(frame.pixel(pixels - 1, pixels - 1), 0U);
}

}  // namespace
}  // namespace nelka
