/*
 * Shows short pieces of QML on a test screen and checks the kit's controls by their result: where
 * they lie, what they display and which signals they send. A piece is registered as the template
 * Sample, instantiated on the scene layer and given a tenth of a second to lay itself out.
 * Positions rest on a screen of 1080 by 1920, whose middle is at x 540.
 */
#include <gmock/gmock.h>

#include <QFileInfo>

#include "engine/Assets.h"
#include "engine/Persian.h"
#include "engine/Widgets.h"
#include "support/Printers.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

class KitTest : public testing::Test {
protected:
    // The node stays on the scene after the call, so a test that shows several in turn destroys
    // them itself.
    Node Show(const QString& qml) {
        Display::DefineTemplate("Sample", ("import QtQuick\nimport Kit\n" + qml).toUtf8());
        const Node node = Node::Instantiate("Sample", Display::LayerNode(Layer::Scene));
        loop.Run(0.1);
        return node;
    }

    // Declared before the screen so that the loop is there first and outlives it.
    Loop loop;
    TestScreen screen;
};

// A warning or a missing picture is a fault, which fails the test.
TEST_F(KitTest, EveryControlDrawsWithItsDefaults) {
    // Taking the list from the assets covers a new control without naming it here; the assert
    // keeps an empty list from passing as success.
    const QStringList files = Assets::List("qml/Kit").filter(".qml");
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        const QString type = QFileInfo(file).baseName();
        if (type == "Theme" || type == "Tone") continue;
        SCOPED_TRACE(type.toStdString());
        const Node control = Show(type + " {}");
        screen.display.Draw();
        control.Destroy();
    }
}

TEST_F(KitTest, ATallPopupShrinksOntoTheScreenAndCentresWhatIsAddedLater) {
    // The item alone is taller than the screen, 2400 against 1920, so the button below it can only
    // be visible if the popup is scaled down.
    const Node popup = Show(R"(PopupFrame {
        title: "x"; hero: "rewards/chest"
        Item { objectName: "tall"; width: 100; height: 2400 }
        Button { objectName: "last" }
    })");
    // Joins the children after the first layout is done, so the popup has to centre it in a later
    // one.
    const Node added = Node::Create(popup.Find("tall").Parent());
    added.SetSize({50, 50});
    loop.Run(0.1);

    const QRectF whole({}, Display::Size());
    EXPECT_TRUE(whole.contains(popup.Find("last").ScreenRect()));
    EXPECT_TRUE(whole.contains(popup.Find("closeButton").ScreenRect()));
    EXPECT_NEAR(popup.Find("tall").ScreenPosition().x(), 540, 1);
    EXPECT_NEAR(added.ScreenPosition().x(), 540, 1);
}

TEST_F(KitTest, OnlyATapBesideThePlaqueReachesAPopupsGround) {
    const Node popup = Show(R"(PopupFrame { groundName: "ground"; Paragraph { objectName: "words"; text: "x" } })");
    int taps = 0;
    popup.Find("ground").On("clicked", screen.display, [&] { ++taps; });
    // The words lie on the plaque, which has to keep the tap to itself; the point at y 100 lies
    // above the plaque, on the ground.
    screen.Tap(popup.Find("words"));
    EXPECT_EQ(taps, 0);
    screen.Tap(QPointF(540, 100));
    EXPECT_EQ(taps, 1);
}

TEST_F(KitTest, APanelsChildrenLieUnderAHeaderOfTheGivenHeight) {
    const Node panel = Show(R"(PanelFrame { headerHeight: 480; Item { objectName: "page"; anchors.fill: parent } })");
    // Below a header of 480 the page gets the rest of the height: 1920 - 480 = 1440.
    EXPECT_EQ(panel.Find("page").ScreenRect(), QRectF(0, 480, 1080, 1440));
}

TEST_F(KitTest, ATitleShapesRawTextButKeepsShapedPiecesInTheirOrder) {
    const Node title = Show(R"(Title { text: "30:01" })");
    EXPECT_EQ(title.Get("shown").toString(), Extention::ToFixFarsi("30:01"));
    // The pieces are shaped one by one and then joined. The title has to show them just so, as a
    // second shaping of the whole could change their order.
    const QString pieces = Extention::ToFixFarsi(12) + Extention::ToFixFarsi("مرحله ");
    title.Set("text", pieces);
    EXPECT_EQ(title.Get("shown").toString(), pieces);
}

TEST_F(KitTest, ASlabWorksOutItsShapeFromItsHeightUntilItIsGiven) {
    struct Case {
        const char* qml;
        double radius, depth, border;
    };
    // The shape does not shrink in plain proportion: a quarter of the height would turn 60 and 16
    // into 15 and 4, but 18 and 5 are expected. Values that are given win over both.
    for (const auto& [qml, radius, depth, border] : {
             Case{"Slab { height: 200 }", 60, 16, 4},
             Case{"Slab { height: 50 }", 18, 5, 3},
             Case{"Slab { height: 50; radius: 10; depth: 7; border.width: 0 }", 10, 7, 0},
         }) {
        SCOPED_TRACE(qml);
        const Node slab = Show(qml);
        EXPECT_EQ(slab.Get("radius").toDouble(), radius);
        EXPECT_EQ(slab.Get("depth").toDouble(), depth);
        EXPECT_EQ(slab.Get("lift").toDouble(), depth / 2);
        EXPECT_EQ(slab.Get("border").value<QObject*>()->property("width").toDouble(), border);
        slab.Destroy();
    }

    // Only the radius is given, so it stays 10 when the slab grows to 200, while the depth follows
    // the height to 16 as in the first case.
    const Node given = Show("Slab { height: 50; radius: 10; color: \"red\" }");
    given.SetSize({100, 200});
    loop.Run(0.1);
    EXPECT_EQ(given.Get("radius").toDouble(), 10);
    EXPECT_EQ(given.Get("depth").toDouble(), 16);
    EXPECT_EQ(given.Get("color").value<QColor>(), QColor("red"));
}

TEST_F(KitTest, AButtonSquashesUnderTheFingerAndComesBackWhenLetGo) {
    const Node button = Show(R"(Button { x: 200; y: 600; text: "x"; textName: "caption" })");
    // Kept to compare exactly at the end: the caption has to return to the very same place and
    // size, not just near it.
    const QRectF atRest = button.Find("caption").ScreenRect();
    Display::Instance()->SendTouch(Display::Touch::Press, button.ScreenPosition());
    loop.Run(0.3);
    const QRectF pressed = button.Find("caption").ScreenRect();
    // The height has to lose more than a twentieth, while any loss of width will do.
    EXPECT_LT(pressed.height(), atRest.height() * 0.95);
    EXPECT_LT(pressed.width(), atRest.width());
    Display::Instance()->SendTouch(Display::Touch::Release, button.ScreenPosition());
    loop.Run(0.3);
    EXPECT_EQ(button.Find("caption").ScreenRect(), atRest);
}

TEST_F(KitTest, AFieldTakesTypingUpToItsLimit) {
    const Node field = Show("TextField { maximumLength: 4 }");
    int accepted = 0;
    field.On("accepted", screen.display, [&] { ++accepted; });
    screen.Tap(field);
    // Ten characters and a line break are typed. The first four stay, the rest is dropped, and the
    // line break sends the one accepted signal.
    screen.display.SendText("شیرین بانو\n");
    EXPECT_EQ(field.Get("text").toString(), "شیری");
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace nelka
