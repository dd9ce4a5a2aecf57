/*
 * Checks what is drawn and what moves while an overlay's shade covers the scene. Ornaments below
 * the shade pause, and when large motion lies above a resting shade, a picture of everything
 * beneath it is drawn instead of the live scene. The tests tell picture and scene apart by
 * changing the ground's colour and reading single pixels: the old colour means the picture, the
 * new one the scene. Positions are in design units, twice the pixels of the display.
 */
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
                Rectangle { objectName: "mark"; x: 940; y: 1500; width: 100; height: 100; color: "#00ff00" }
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
                    objectName: "gliding"; x: 300; y: 1400; width: 200; height: 200; color: "#0000ff"
                    NumberAnimation on x { from: 300; to: 700; duration: 2000; loops: Animation.Infinite }
                }
                Sunburst {
                    x: 0; y: 700; width: 600; height: 600
                    NumberAnimation on turn { from: 0; to: 30; duration: 2000; loops: Animation.Infinite }
                }
            })");
        ground = Node::Instantiate("Ground", Display::LayerNode(Layer::Scene));
    }

    QPointF Swaying() { return ground.Find("swaying").Position(); }

    // Moves on one frame before drawing, so each call also lets time pass for the picture. The
    // design point is halved to find the pixel: {950, 1510} is read at (475, 755).
    QColor At(QPointF designPoint) {
        loop.Step();
        const QImage& frame = display.Draw();
        return frame.pixelColor((designPoint / 2).toPoint());
    }

    /// Halved by the shade, just where it lies.
    void ExpectMarkInPlace() {
        // The mark spans 940 to 1040 and 1500 to 1600. Two points lie ten units inside opposite
        // corners and two lie ten outside, so a picture shifted or scaled by more than a few
        // pixels fails.
        EXPECT_NEAR(At({950, 1510}).green(), 128, 2);
        EXPECT_NEAR(At({1030, 1590}).green(), 128, 2);
        EXPECT_EQ(At({930, 1490}).green(), 0);
        EXPECT_EQ(At({1050, 1610}).green(), 0);
    }

    // The loop and display must exist before the constructor's body instantiates the ground, and
    // they outlive the ground's handle because members are destroyed in reverse order.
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
    // Lets one frame pass for the cover to take effect before the resting position is noted.
    loop.Step();
    const QPointF covered = Swaying();
    const double turningFrom = veil.Find("gliding").Position().x();
    // Not a whole period, in which the ornament would come back to where it was.
    for (int frame = 0; frame < 7; ++frame) loop.Step(0.1);
    EXPECT_EQ(Swaying(), covered);
    EXPECT_NE(veil.Find("gliding").Position().x(), turningFrom) << "what lies on the overlay moves on";

    veil.Destroy();
    for (int frame = 0; frame < 3; ++frame) loop.Step(0.1);
    // Each axis is checked alone, since x and y are driven by different kinds of animation.
    EXPECT_NE(Swaying().x(), covered.x());
    EXPECT_NE(Swaying().y(), covered.y());
}

TEST_F(Covered, TurningLightOverAShadeAtRestLiesOverAPictureOfAllUnderItTakenAnewEachSecondOrOnATouch) {
    Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    // In the light's square, beyond its round.
    const QPointF bare{30, 730};
    // The shade must have been at rest for a while before the picture replaces the scene; 30
    // frames are half a second.
    for (int frame = 0; frame < 30; ++frame) At(bare);
    EXPECT_NEAR(At(bare).red(), 128, 2);
    ExpectMarkInPlace();

    ground.Set("color", QColor(Qt::blue));
    EXPECT_NEAR(At(bare).red(), 128, 2) << "the picture, not the scene itself, is drawn";
    // This point lies below the light's square, which ends at y 1300, so it shows that the picture
    // replaces more than the area that has to be redrawn.
    EXPECT_NEAR(At({30, 1700}).red(), 128, 2) << "all that the shade covers is in the picture";
    // Passes the second after which the picture is taken anew, now with the blue ground.
    loop.Step(1);
    const QColor retaken = At(bare);
    EXPECT_EQ(At(bare), retaken);
    EXPECT_NEAR(retaken.blue(), 128, 2);
    ExpectMarkInPlace();

    ground.Set("color", QColor(Qt::red));
    // Less than a second has passed since the last picture, so without the touch the ground would
    // still show blue.
    Display::Instance()->SendTouch(Display::Touch::Press, {540, 300});
    EXPECT_NEAR(At(bare).red(), 128, 2) << "a touch shows the scene as it is";
    Display::Instance()->SendTouch(Display::Touch::Release, {540, 300});
}

TEST_F(Covered, AShadeWithNothingButSmallMotionOverItLiesOverTheSceneItself) {
    // The same shade as in the Veil, but with nothing moving above it. The ground's new colour
    // must then show in the next frame, without waiting for a new picture.
    Display::DefineTemplate("Plain", R"(import QtQuick; import Engine
        Shade { anchors.fill: parent; Rectangle { anchors.fill: parent; color: "#80000000" } })");
    Node::Instantiate("Plain", Display::LayerNode(Layer::Overlays));
    for (int frame = 0; frame < 30; ++frame) At({30, 730});
    ground.Set("color", QColor(Qt::blue));
    EXPECT_NEAR(At({30, 730}).blue(), 128, 2);
}

}  // namespace
}  // namespace nelka
