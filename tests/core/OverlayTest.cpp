/*
 * Tests the stack of overlays together with scene changes, toasts and tips on a test screen.
 * Popups and a scene are built from one small template; the tests open them, send touches or the
 * back button, and run the loop for set times to look at the states between opening and removal.
 * Nothing animates or disappears while the loop stands still, so checks made before a run see an
 * overlay that is still closing.
 */
#include <gmock/gmock.h>

#include "core/EventBroker.h"
#include "core/overlay/Notification_ConnectionWarning.h"
#include "core/overlay/TipCloser.h"
#include "core/scenes/SceneLoader.h"
#include "engine/SceneManager.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

// The button covers the square from 0 to 200 in the upper left corner and the item fills its
// parent, so a touch at 100, 100 hits the button and one at 800, 800 the bare popup.
constexpr auto popupTemplate = R"(
    import QtQuick
    import Engine
    Item {
        property list<Item> closeElements: [a, b, c]
        anchors.fill: parent
        Item { id: a } Item { id: b } Item { id: c }
        TouchArea { objectName: "button"; width: 200; height: 200 }
    })";

struct Popup_Plain : Popup {
    Button button = Child<Button>("button");
};

struct PlainScene : Behaviour {
    Button button = Child<Button>("button");
};

struct Overlays : testing::Test, Owner {
    // The templates must be known before a popup or the scene of that name is created.
    Overlays() {
        Display::DefineTemplate("Popup_Plain", popupTemplate);
        Display::DefineTemplate("PlainScene", popupTemplate);
        scenes.Define<PlainScene>(int(Scenes::Game));
    }

    Loop loop;
    TestScreen screen;
    SceneManager scenes;
    // Refers into screen, which therefore has to be declared before it.
    ClientCoordinator& stack = screen.coordinator;
};

TEST_F(Overlays, TheNextWaitsHiddenUntilTheFirstHasAnimatedOut) {
    int releases = 0;
    // A change of -1 raises the count by 1. The final 1 means that two openings and one close add
    // up to -1 from here on.
    EventBroker::OnChangeInputBlockers.Add(*this, [&](int change) { releases -= change; });
    const Weak<Popup_Plain> first = OpenOverlay<Popup_Plain>();
    Popup_Plain& second = OpenOverlay<Popup_Plain>();
    screen.Back();
    first->Close([] { ADD_FAILURE() << "a second close must do nothing"; });
    // The focus moves as soon as the first begins to close, although the second stays hidden for
    // most of a second more.
    EXPECT_EQ(stack.GetFocusedOverlay(), &second);

    loop.Run(0.85);
    EXPECT_FALSE(second.node.IsActive());
    loop.Run(0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second.node.IsActive());
    EXPECT_EQ(releases, 1);
}

TEST_F(Overlays, OneOnTopLeavesTheOtherVisibleAndLosingFocusHides) {
    Popup_Plain& under = OpenOverlay<Popup_Plain>();
    Popup_Plain& top = OpenOverlayOnTop<Popup_Plain>();
    // Back goes to the focused popup, which ignores it, and is not passed on to the one below.
    top.closeWithBackButton = false;
    screen.Back();
    EXPECT_TRUE(under.node.IsActive());
    EXPECT_THAT(stack.Overlays(), testing::ElementsAre(&top, &under));
    // The list begins with the focused overlay, so losing the focus moves this one behind the
    // other.
    stack.LoseFocus(top);
    EXPECT_THAT(stack.Overlays(), testing::ElementsAre(&under, &top));
    EXPECT_FALSE(top.node.IsActive());
}

TEST_F(Overlays, NoTouchPassesThroughAndAClosingOneTakesNone) {
    int clicks = 0;
    const Button below = Instantiate<PlainScene>(Display::LayerNode(Layer::Scene)).button;
    below.SetPosition({800, 800});
    // Clicks on the scene count 100 and those on the popup 1, so a total of 1 proves a single
    // popup click and none that fell through.
    below.OnClick(*this, [&] { clicks += 100; });
    Popup_Plain& popup = OpenOverlay<Popup_Plain>();
    popup.button.OnClick(*this, [&] { ++clicks; });
    screen.Tap(below);
    screen.Tap(popup.button);

    screen.display.SendTouch(Display::Touch::Press, {100, 100});
    // Closing between press and release voids the click. The loop is not run afterwards, so the
    // last two taps meet a popup that is still closing.
    popup.Close();
    screen.display.SendTouch(Display::Touch::Release, {100, 100});
    screen.Tap(popup.button);
    screen.Tap(below);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Overlays, TheCurtainHidesOneChangeOfSceneAndTheOldOverlaysGoWithIt) {
    SceneLoader loader;
    int completions = 0;
    OpenOverlay<Popup_Plain>();
    // The second press comes during the first load and must not start another, hence one
    // completion.
    for (int press = 0; press < 2; ++press) loader.Load(Scenes::Game, true, {}, [&] { ++completions; });
    screen.Back();
    loop.Run(1.9);
    // One of the two is the popup opened above, the other came with the load. Back has closed
    // neither.
    EXPECT_EQ(stack.GetOverlayCount(), 2);
    EXPECT_EQ(loader.ActiveScene(), Scenes::Loading);
    loop.Run(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loader.ActiveScene(), Scenes::Game);
    EXPECT_TRUE(stack.IsIdle());
}

TEST_F(Overlays, ToastsComeOneAfterTheOtherAndLeaveByThemselves) {
    const Weak<Notification> first = stack.ShowNotification<Notification_ConnectionWarning>();
    const Weak<Notification> second = stack.ShowNotification<Notification_ConnectionWarning>();
    loop.Run(3);
    // The first toast leaves between 3 and 3.5 seconds, and the second appears only then.
    EXPECT_FALSE(second->node.IsActive());
    loop.Run(0.5);
    EXPECT_TRUE(!first && second->node.IsActive());
    loop.Run(4);
    EXPECT_FALSE(second);
}

TEST_F(Overlays, ATipAddsUpTheTimeThatItIsHeld) {
    const Node tip = Node::Create(Display::LayerNode(Layer::Scene));
    Attach<TipCloser>(tip, TipCloser::Settings{.autoClose = false, .closeType = TouchState::Stay, .stayDuration = 1});
    // The first hold of 0.6 seconds is short of the 1 second needed; the second brings it to 1.2
    // and closes the tip. The second spent without a touch does not count, or the first pass would
    // close it already.
    for (const bool staysOpen : {true, false}) {
        screen.display.SendTouch(Display::Touch::Press, {5, 5});
        loop.Run(0.6);
        screen.display.SendTouch(Display::Touch::Release, {5, 5});
        loop.Run(1);
        EXPECT_EQ(tip.IsActive(), staysOpen);
    }
}

}  // namespace
}  // namespace nelka
