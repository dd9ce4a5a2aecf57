/*
 * Tests small node animations by their end positions, running the loop a little longer than each
 * movement takes.
 */
#include <gtest/gtest.h>

#include "core/animations/SmallAnimations.h"
#include "engine/Loop.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

struct SmallAnimations : testing::Test {
    static Node NodeAt(QPointF place) {
        const Node node = Node::Create(Display::LayerNode(Layer::Scene));
        node.SetPosition(place);
        return node;
    }

    Loop loop;
    TestScreen screen;
};

TEST_F(SmallAnimations, AKnobSlidesAcrossOnlyAndComesBack) {
    const Node knob = NodeAt({100, 500});
    // The targets lie at height 0, but the knob must stay at 500. It swings between x 300 and 80
    // and does not return to its starting 100.
    auto& animations =
        Attach<LittleAnimations>(knob, 0.3, LittleAnimations::Targets{NodeAt({300, 0}), NodeAt({80, 0})});
    for (const double x : {300, 80}) {
        animations.SwitchButtonAnimation();
        loop.Run(0.4);
        EXPECT_EQ(knob.Position(), QPointF(x, 500));
    }
}

TEST_F(SmallAnimations, AStarTurnsWhileItFliesToItsPlace) {
    const Node star = NodeAt({0, 0});
    Attach<LittleAnimations>(star, 0.3, LittleAnimations::Targets{.star = NodeAt({700, 900})});
    Attach<AutoRotate>(star, 400);
    loop.Run(1);
    EXPECT_LT((star.Position() - QPointF(700, 900)).manhattanLength(), 0.01);
    // One second at 400 degrees makes a full turn and 40 more. The tolerance of 7 degrees equals
    // less than 0.02 seconds of turning.
    EXPECT_NEAR(star.Rotation(), 40, 7);
}

}  // namespace
}  // namespace nelka
