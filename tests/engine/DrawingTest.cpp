/*
 * Compares drawn pixels to check that redrawing only what changed gives correct frames, and that
 * pictures laid out between pixels stay sharp. Each case builds its own loop and display, so
 * nothing drawn earlier can carry over into it. Display::Draw is called without a step of the loop
 * after a property changes, so the change must show in that very draw. Pixels are half the design
 * units.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Display.h"
#include "engine/Loop.h"
#include "engine/Widgets.h"

namespace nelka {
namespace {

TEST(Drawing, WhatWasOutOfSightShowsInTheVeryFrameThatBringsItIn) {
    // Four ways to hide the row: below the 200-high clip, far to the left, fully transparent, or
    // shrunk to nothing.
    const std::pair<const char*, double> waysOut[] = {{"y", 300}, {"x", -5000}, {"opacity", 0}, {"scale", 0}};
    for (const auto& [property, away] : waysOut) {
        SCOPED_TRACE(property);
        Loop loop;
        Display display;
        Display::DefineTemplate("List", R"(import QtQuick; import Engine
            Item { width: 200; height: 200; clip: true
                Item { objectName: "row"; Box { width: 200; height: 200; color: "red" } } })");
        const Node row = Node::Instantiate("List", Display::LayerNode(Layer::Scene)).Find("row");
        const QVariant inSight = row.Get(property);
        row.Set(property, away);
        // This draw matters beyond its check: it makes the display draw once with the row out of
        // sight, so the next one must notice its return.
        EXPECT_NE(display.Draw().pixelColor(50, 50), Qt::red);
        row.Set(property, inSight);
        EXPECT_EQ(display.Draw().pixelColor(50, 50), Qt::red);
    }
}

TEST(Drawing, ARedrawOfTheWholeAreaShowsWhatDrawingTheChangesShows) {
    const auto frames = [](bool isRedrawn) {
        Loop loop;
        Display display;
        Display::DefineTemplate("Crowd", R"(import QtQuick; import Engine
            Item { width: 300; height: 300
                property real shift: 0
                property bool isRedrawn: false
                Repeater { model: 40
                    Box { x: (index * 37 + shift * (index % 5)) % 260; y: (index * 53) % 260; width: 40; height: 40
                          color: Qt.rgba(index % 3 / 2, index % 5 / 4, 0.5, 0.6) } }
                Redraw { objectName: "redraw"; visible: isRedrawn; anchors.fill: parent } })");
        const Node crowd = Node::Instantiate("Crowd", Display::LayerNode(Layer::Scene));
        crowd.Set("isRedrawn", isRedrawn);
        std::vector<QImage> images;
        for (int step = 0; step < 5; ++step) {
            crowd.Set("shift", step * 7.5);
            // Requested in both runs, but in one of them the area is invisible and must not count.
            As<RedrawArea>(crowd.Find("redraw")).Request();
            // The deep copy keeps this frame's pixels whatever the display draws afterwards.
            images.push_back(display.Draw().copy());
        }
        return images;
    };
    EXPECT_EQ(frames(true), frames(false));
}

// The software renderer resamples every pixel of a picture drawn a fraction of a pixel larger or smaller than it was
// rasterised, which blurs it and costs it dearly in every frame that redraws it.
TEST(Drawing, APictureLaidOutBetweenPixelsIsDrawnSharpOnThePixelGrid) {
    // Columns two pixels wide, which the display's half scale makes one pixel wide.
    QImage stripes(202, 60, QImage::Format_RGB32);
    for (int column = 0; column < stripes.width(); ++column) {
        for (int row = 0; row < stripes.height(); ++row)
            stripes.setPixel(column, row, column / 2 % 2 ? 0xff0000ff : 0xffff0000);
    }
    // Each is rasterised 101 pixels wide, from the columns as they stand.
    const std::pair<double, double> places[] = {{11, 201}, {10, 202}, {7, 202.6}, {3.25, 201.2}};
    // Only the second place falls on whole pixels, 10 / 2 = 5 and 202 / 2 = 101. The first starts
    // at 5.5, and the last two have fractional widths as well.
    for (const auto& [x, width] : places) {
        SCOPED_TRACE(QString("x %1, width %2").arg(x).arg(width).toStdString());
        Loop loop;
        Display display;
        Display::DefineTemplate("Strip", R"(import QtQuick; import Engine
            Item { Picture { objectName: "strip"; y: 100; height: 60; fit: Picture.Stretch } })");
        const Node strip = Node::Instantiate("Strip", Display::LayerNode(Layer::Scene)).Find("strip");
        strip.Set("image", stripes);
        strip.Set("x", x);
        strip.Set("width", width);
        const QImage image = display.Draw();
        int blended = 0;
        // Columns 8 to 99 lie inside the strip at each place, since it starts at 5.5 at the latest
        // and ends after 102. Row 65 is the middle of its height, so no edge is counted.
        for (int column = 8; column < 100; ++column) {
            const QColor pixel = image.pixelColor(column, 65);
            // The source holds pure red and pure blue alone, so any other colour comes from
            // resampling.
            blended += pixel != Qt::red && pixel != Qt::blue;
        }
        EXPECT_EQ(blended, 0);
    }
}

}  // namespace
}  // namespace nelka
