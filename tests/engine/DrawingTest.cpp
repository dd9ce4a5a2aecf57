#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Display.h"
#include "engine/Loop.h"
#include "engine/Widgets.h"

namespace nelka {
namespace {

TEST(Drawing, WhatWasOutOfSightShowsInTheVeryFrameThatBringsItIn) {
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
            As<RedrawArea>(crowd.Find("redraw")).Request();
            images.push_back(display.Draw().copy());
        }
        return images;
    };
    EXPECT_EQ(frames(true), frames(false));
}

}  // namespace
}  // namespace nelka
