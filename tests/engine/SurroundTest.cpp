#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/Widgets.h"

namespace nelka {
namespace {

/// A 16:9 window, whose column of 1080 design pixels is 405 pixels wide in the middle.
struct WideWindow : testing::Test {
    WideWindow() {
        Display::DefineTemplate("Ground", "import QtQuick; import Engine; Backdrop { anchors.fill: parent }");
        QImage art(108, 192, QImage::Format_ARGB32_Premultiplied);
        art.fill(Qt::red);
        for (int y = 0; y < art.height(); ++y) {
            for (int x = art.width() / 2; x < art.width(); ++x) art.setPixelColor(x, y, Qt::blue);
        }
        As<Image>(Node::Instantiate("Ground", Display::LayerNode(Layer::Scene))).SetImage(art);
    }

    QColor Beside(int offset) {
        loop.Step();
        return display.Draw().pixelColor(offset < 0 ? columnLeft + offset : columnRight + offset, 360);
    }

    static constexpr int columnLeft = 437;
    static constexpr int columnRight = 842;
    Loop loop;
    Display display{Display::Headless, {1280, 720}};
};

TEST_F(WideWindow, TheBackdropRunsOnMirroredBesideTheColumnAndDarkensUnderAnOverlay) {
    const QColor left = Beside(-20), right = Beside(20);
    EXPECT_GT(left.red(), 2 * left.blue());
    EXPECT_GT(right.blue(), 2 * right.red());

    Display::DefineTemplate("Veil", "import QtQuick; import Engine; Shade { anchors.fill: parent }");
    Node::Instantiate("Veil", Display::LayerNode(Layer::Overlays));
    EXPECT_LT(Beside(-20).red(), left.red() / 2);
}

TEST_F(WideWindow, APressBesideTheColumnReachesNothing) {
    for (const auto& [point, reaches] :
         {std::pair{QPointF(-200, 900), false}, {QPointF(1300, 900), false}, {QPointF(540, 900), true}}) {
        display.SendTouch(Display::Touch::Press, point);
        loop.Step();
        EXPECT_EQ(Input::PointerDown(), reaches) << point.x();
        display.SendTouch(Display::Touch::Release, point);
        loop.Step();
    }
}

}  // namespace
}  // namespace nelka
