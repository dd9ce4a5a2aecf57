#include <gtest/gtest.h>

#include "engine/Display.h"
#include "engine/Loop.h"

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

}  // namespace
}  // namespace nelka
