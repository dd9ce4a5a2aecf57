/*
 * Compares the key of a PictureLook with the same numbers written by QString::asprintf, on values
 * where rounding is delicate.
 */
#include "engine/quick/PictureLook.h"

#include <gtest/gtest.h>

namespace nelka {
namespace {

/// Looks whose numbers differ below the key's precision share a picture, so the key rounds as Qt's text of them.
TEST(PictureLookTest, AKeyRoundsItsNumbersAsQtWritesThem) {
    // Many of these lie on or beside a tie at the last digit written, such as 0.35 at one decimal
    // or 0.125 at two; -0.04 rounds to zero from below, and 1e6 must come without an exponent.
    const struct {
        QRectF part;
        double grey, dissolve, sweep;
    } cases[] = {
        {{0, 0, 128, 128}, 0, 0, 1},
        {{0.25, 0.35, 99.95, 1e6}, 0.125, 0.005, 0.0005},
        {{-0.04, -0.05, -12.25, 7.0499999}, 1, 0.999, 0.33333},
        {{3.15, 2.45, 0.05, 0.15}, 0.015, 0.025, 0.0015},
    };
    for (const auto& [part, grey, dissolve, sweep] : cases) {
        const PictureLook look{.name = "ui/frame",
                               .pixels = {37, 1200},
                               .part = part,
                               .tilePixels = {16, 16},
                               .borderPixels = 12,
                               .tint = QColor(10, 200, 30, 128),
                               .glow = QColor(255, 1, 0),
                               .grey = grey,
                               .dissolve = dissolve,
                               .sweep = sweep,
                               .mirror = true};
        // The tint is written with its alpha, here 800ac81e, and the glow as opaque, here
        // ffff0100.
        const QString expected =
            "ui/frame" + QString::asprintf("|37 1200|%.1f %.1f %.1f %.1f|12 16|%x %x %.2f %.2f %.3f 1", part.x(),
                                           part.y(), part.width(), part.height(), look.tint.rgba(), look.glow.rgb(),
                                           grey, dissolve, sweep);
        // Compared as std::string, so that a failure prints both keys as text.
        EXPECT_EQ(look.Key().toStdString(), expected.toStdString());
    }
}

}  // namespace
}  // namespace nelka
