#include <gtest/gtest.h>

#include "engine/Display.h"
#include "engine/Loop.h"
#include "engine/Node.h"
#include "engine/quick/Pace.h"

namespace nelka {
namespace {

/// A scene of a flat colour with an endless ornament on it, under an overlay whose shade halves all beneath and
/// whose own ornament moves on.
struct Covered : testing::Test {
    Covered() {
        Display::DefineTemplate("Ground", R"(import QtQuick; import Engine
            Rectangle {
                anchors.fill: parent; color: "#ff0000"
                Rectangle {
                    id: swaying; objectName: "swaying"; width: 100; height: 100; color: "#00ff00"
                    NumberAnimation on x { from: 0; to: 500; duration: 1000; loops: Animation.Infinite }
                    Clip { loops: true; autoplay: true; Track { target: swaying; property: "y"; keys: [0, 0, 1, 500] } }
                }
            })");
        Display::DefineTemplate("Veil", R"(import QtQuick; import Engine
            Item {
                anchors.fill: parent
                Shade { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#80000000" } }
                Rectangle {
                    objectName: "turning"; x: 300; y: 1200; width: 200; height: 200; color: "#0000ff"
                    NumberAnimation on x { from: 300; to: 700; duration: 2000; loops: Animation.Infinite }
                }
            })");
        ground = Node::Instantiate("Ground", Display::LayerNode(Layer::Scene));
    }

    QPointF Swaying() { return ground.Find("swaying").Position(); }

    QColor At(QPointF designPoint) {
        loop.Step();
        const QImage& frame = display.Draw();
        return frame.pixelColor((designPoint / 2).toPoint());
    }

    Loop loop;
    Display display{Display::Headless, {540, 960}};
    Node ground;
};

TEST_F(Covered, OrnamentsUnderAShadeStandStillAndGoOnWhenItLifts) {
    loop.Step(0.3);
    const QPointF before = Swaying();
    loop.Step(0.1);
    EXPECT_NE(Swaying(), before) << "it sways while nothing covers it";

    Node veil = Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    loop.Step();
    const QPointF covered = Swaying();
    const double turningFrom = veil.Find("turning").Position().x();
    // Not a whole period, in which the ornament would come back to where it was.
    for (int frame = 0; frame < 7; ++frame) loop.Step(0.1);
    EXPECT_EQ(Swaying(), covered);
    EXPECT_NE(veil.Find("turning").Position().x(), turningFrom) << "what lies on the overlay moves on";

    veil.Destroy();
    for (int frame = 0; frame < 3; ++frame) loop.Step(0.1);
    EXPECT_NE(Swaying().x(), covered.x());
    EXPECT_NE(Swaying().y(), covered.y());
}

TEST_F(Covered, AShadeAtRestLiesUnderAPictureOfAllItCoversTakenAnewEachSecondOrOnATouch) {
    const Node veil = Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    const QPointF bare{100, 900}, passed{320, 1300};
    for (int frame = 0; frame < 5; ++frame) At(bare);
    EXPECT_NEAR(At(bare).red(), 128, 2);
    for (int frame = 0; frame < 30; ++frame) At(bare);
    const QColor left = At(passed);
    EXPECT_NEAR(left.red(), 128, 2) << "where the moving square was, the picture shows through";
    EXPECT_EQ(left.blue(), 0);

    ground.Set("color", QColor(Qt::blue));
    EXPECT_NEAR(At(bare).red(), 128, 2) << "the picture, not the scene itself, is drawn";
    loop.Step(1);
    const QColor retaken = At(bare);
    EXPECT_EQ(At(bare), retaken);
    EXPECT_NEAR(retaken.blue(), 128, 2);

    ground.Set("color", QColor(Qt::red));
    Display::Instance()->SendTouch(Display::Touch::Press, {540, 300});
    EXPECT_NEAR(At(bare).red(), 128, 2) << "a touch shows the scene as it is";
    Display::Instance()->SendTouch(Display::Touch::Release, {540, 300});
}

}  // namespace
}  // namespace nelka
