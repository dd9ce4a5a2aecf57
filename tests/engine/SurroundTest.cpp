/*
 * Draws a headless window wider or taller than the column of the game and checks the colour of the
 * pixels around it. The scene's art is red on the left and blue on the right, and panels bring a
 * lime ground, so a colour tells whose art fills the sides. Each look through At or Beside steps
 * the loop once before it draws, so looking also moves fades on. Tests therefore take a colour
 * first, change the nodes, and compare it with the next look.
 */
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Widgets.h"
#include "engine/quick/Pace.h"

namespace nelka {
namespace {

/// A window of that size whose scene stands on art that is red on the left and blue on the right.
template <int width, int height>
struct Window : testing::Test {
    Window() {
        Display::DefineTemplate("Ground", "import QtQuick; import Engine; Backdrop { anchors.fill: parent }");
        // A tenth of the column's 1080 by 1920, so the art keeps its proportions.
        QImage art(108, 192, QImage::Format_ARGB32_Premultiplied);
        art.fill(Qt::red);
        for (int y = 0; y < art.height(); ++y) {
            for (int x = art.width() / 2; x < art.width(); ++x) art.setPixelColor(x, y, Qt::blue);
        }
        ground = As<Image>(Node::Instantiate("Ground", Display::LayerNode(Layer::Scene)));
        ground.SetImage(art);
    }

    QColor At(int x, int y) {
        // Changes to the nodes reach the picture through a step, so two looks in a row are one
        // step apart and may differ during a fade.
        loop.Step();
        return display.Draw().pixelColor(x, y);
    }

    /// A panel's ground of plain green, which runs on around the column as it is.
    static void Define(const QString& name, int x) {
        // The x is in design pixels: 0 lays the panel over the column, 1080 puts it just past the
        // right edge.
        Display::DefineTemplate(name, QString("import QtQuick; import Engine; Item { x: %1; width: 1080; height: 1920;"
                                              "Backdrop { anchors.fill: parent; besideOnly: true; beside: Component {"
                                              "Rectangle { anchors.fill: parent; color: 'lime' } } } }")
                                          .arg(x)
                                          .toUtf8());
    }

    Loop loop;
    Display display{Display::Headless, {width, height}};
    Image ground;
};

/// At 16:9 the column of 1080 design pixels is 405 pixels wide in the middle.
struct WideWindow : Window<1280, 720> {
    // A negative offset counts outwards from the left edge and any other from the right edge, at
    // half the window's height.
    QColor Beside(int offset) { return At(offset < 0 ? columnLeft + offset : columnRight + offset, 360); }

    // The column starts at (1280 - 405) / 2 = 437.5 and ends at 842.5; both are cut to whole
    // pixels.
    static constexpr int columnLeft = 437;
    static constexpr int columnRight = 842;
};

/// Taller than the tallest layout: the column of 2520 design pixels leaves 70 pixels above and below.
using TallWindow = Window<540, 1400>;

// Goes by proportion and not by exact value, so a darkened red still passes while an even mix with
// green, such as 100 and 100, is neither red nor green.
bool IsRed(QColor colour) {
    return colour.red() > 2 * colour.blue() && colour.red() > 2 * colour.green();
}
bool IsBlue(QColor colour) {
    return colour.blue() > 2 * colour.red() && colour.blue() > colour.green();
}
bool IsGreen(QColor colour) {
    return colour.green() > 2 * colour.red() && colour.green() > colour.blue();
}

TEST_F(WideWindow, TheBackdropRunsOnBesideTheColumnAndDarkensUnderAnOverlay) {
    const QColor left = Beside(-20), right = Beside(20);
    EXPECT_TRUE(IsRed(left)) << qPrintable(left.name());
    EXPECT_TRUE(IsBlue(right)) << qPrintable(right.name());

    Display::DefineTemplate("Veil", "import QtQuick; import Engine; Shade { anchors.fill: parent }");
    Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    // The veil covers the scene, so the same spot must lose more than half of its light.
    EXPECT_LT(Beside(-20).red(), left.red() / 2);
}

TEST_F(WideWindow, APanelsOwnGroundRunsOnBesideItUntilItClosesAndDarkensOnlyUnderWhatCoversIt) {
    Define("Panel", 0);
    Display::DefineTemplate("Veil", "import QtQuick; import Engine; Shade { anchors.fill: parent }");
    // Lies below the panel, so it must not darken the panel's ground; the one made later lies
    // above and must.
    const Node sceneVeil = Node::Instantiate("Veil", Display::LayerNode(Layer::Scene));
    const Node panelNode = Node::Instantiate("Panel", Display::LayerNode(Layer::Overlays));
    // Nothing has been drawn before this look, so the panel's ground shows without a fade.
    const QColor panel = Beside(-20);
    EXPECT_TRUE(IsGreen(panel) && IsGreen(Beside(20))) << qPrintable(panel.name());

    const Node popupVeil = Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    EXPECT_LT(Beside(20).green(), panel.green() / 2);

    for (const Node& node : {popupVeil, panelNode, sceneVeil}) node.Destroy();
    // Time for the sides to fade back to the scene once the panel is gone.
    loop.Run(0.5);
    EXPECT_TRUE(IsRed(Beside(-20)));
}

/// Within half a second, which a page's slide also takes.
TEST_F(WideWindow, NewArtFadesInOverTheOldAndThenTheSidesRest) {
    // This look also puts the scene on the sides, which gives the panel's ground something to fade
    // in over.
    ASSERT_TRUE(IsRed(Beside(-20)));
    Define("Panel", 0);
    Node::Instantiate("Panel", Display::LayerNode(Layer::Overlays));
    EXPECT_TRUE(IsRed(Beside(-20)));

    loop.Run(0.15);
    const QColor halfway = Beside(-20);
    // Part of the way through, the sides must be a mixture in which neither colour dominates.
    EXPECT_TRUE(!IsRed(halfway) && !IsGreen(halfway)) << qPrintable(halfway.name());

    loop.Run(0.35);
    const QColor after = Beside(-20);
    EXPECT_TRUE(IsGreen(after)) << qPrintable(after.name());
    loop.Run(0.5);
    // Once the fade is over the colour must hold exactly and the pace fall back to calm, or the
    // sides would go on costing frames for nothing.
    EXPECT_EQ(Beside(-20), after);
    EXPECT_FALSE(Pace::Instance()->IsLively());
}

TEST_F(WideWindow, ArtThatComesBackWhileItFadesOutGoesOnFromWhereItIs) {
    ASSERT_TRUE(IsRed(Beside(-20)));
    Define("Panel", 0);
    const Node panel = Node::Instantiate("Panel", Display::LayerNode(Layer::Overlays));
    loop.Run(0.1);
    const QColor before = Beside(-20);
    // Hidden and not destroyed, the panel still has a ground that can fade out from where it
    // stands.
    panel.SetActive(false);
    const QColor after = Beside(-20);
    // The margin of 24 out of 255 leaves room for the one step of fading between the two looks.
    EXPECT_NEAR(after.red(), before.red(), 24) << qPrintable(before.name() + " " + after.name());
    EXPECT_NEAR(after.green(), before.green(), 24) << qPrintable(before.name() + " " + after.name());
    loop.Run(0.5);
    EXPECT_TRUE(IsRed(Beside(-20)));
}

/// As doors that open and fade beside the column as they go.
TEST_F(WideWindow, ArtThatFadedWithItsBackdropGivesWayToArtThatRisesFromAsLittle) {
    const QColor scene = Beside(-20);
    Display::DefineTemplate("Doors",
                            "import QtQuick; import Engine; Item { width: 1080; height: 1920; Backdrop {"
                            "anchors.fill: parent; besideOnly: true; opacity: 0.05; beside: Component {"
                            "Rectangle { anchors.fill: parent; color: 'lime' } } } }");
    const Node doors = Node::Instantiate("Doors", Display::LayerNode(Layer::Overlays));
    loop.Run(0.5);
    const QColor faded = Beside(-20);
    doors.Destroy();
    const QColor after = Beside(-20);
    // The scene may have come back by a quarter of the way at most: from a faded red of 20 towards
    // 200, it must stay under 20 + 180 / 4 = 65.
    EXPECT_LT(after.red(), faded.red() + (scene.red() - faded.red()) / 4)
        << qPrintable(faded.name() + " " + after.name());
    loop.Run(0.5);
    EXPECT_EQ(Beside(-20), scene);
}

/// Gone, it cannot fade out, and the scene does not come at a stroke either: whether the panel goes at once or is
/// hidden for a frame first, while the sides fade over to the scene.
TEST_F(WideWindow, ArtThatGoesWithItsPanelGivesWayToArtThatRisesFromTheWindowsGround) {
    const QColor scene = Beside(-20);
    Define("Panel", 0);
    for (const bool hiddenFirst : {false, true}) {
        const Node panel = Node::Instantiate("Panel", Display::LayerNode(Layer::Overlays));
        loop.Run(0.5);
        const QColor wall = Beside(-20);
        if (hiddenFirst) {
            panel.SetActive(false);
            // One step starts the fade to the scene, so the panel is destroyed in the middle of
            // it.
            loop.Step();
        }
        panel.Destroy();
        const QColor after = Beside(-20);
        // Both colours must be low at once: much red would mean that the scene jumped in, much
        // green that the panel's ground lingered.
        EXPECT_TRUE(after.red() < scene.red() / 2 && after.green() < wall.green() / 2)
            << hiddenFirst << qPrintable(" " + scene.name() + " " + wall.name() + " " + after.name());
        loop.Run(0.5);
        // The exact scene must be back, which also gives the second round the same start as the
        // first.
        EXPECT_EQ(Beside(-20), scene) << hiddenFirst;
    }
}

TEST_F(WideWindow, AFilmsNextFrameShowsAtOnce) {
    QImage frame(108, 192, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::green);
    ground.SetImage(frame);
    EXPECT_TRUE(IsGreen(Beside(-20)));
}

TEST_F(WideWindow, APageBesideTheColumnLeavesTheSceneAroundIt) {
    // A page there begins where the column ends, so its lime must not take over the sides.
    Define("NextPage", 1080);
    Node::Instantiate("NextPage", Display::LayerNode(Layer::Scene));
    EXPECT_TRUE(IsRed(Beside(-20)));
    EXPECT_TRUE(IsBlue(Beside(20)));
}

TEST_F(WideWindow, APressBesideTheColumnReachesNothing) {
    // The points are in design pixels, where the column spans 0 to 1080. At a scale of 0.375 the
    // outer two fall at about 362 and 925 across the window, so they are inside it but beside the
    // column.
    for (const auto& [point, reaches] :
         {std::pair{QPointF(-200, 900), false}, {QPointF(1300, 900), false}, {QPointF(540, 900), true}}) {
        display.SendTouch(Display::Touch::Press, point);
        loop.Step();
        EXPECT_EQ(Input::PointerDown(), reaches) << point.x();
        // Lifted after each press, so that no pointer is still down when the next point is tried.
        display.SendTouch(Display::Touch::Release, point);
        loop.Step();
    }
}

TEST_F(TallWindow, TheBackdropRunsOnAboveAndBelowTheColumn) {
    // The column runs from 70 to 1330, so both rows lie 8 pixels outside it.
    for (const int y : {62, 1338}) {
        EXPECT_TRUE(IsRed(At(135, y))) << y;
        EXPECT_TRUE(IsBlue(At(405, y))) << y;
    }
}

}  // namespace
}  // namespace nelka
