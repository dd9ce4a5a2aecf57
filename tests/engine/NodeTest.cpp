/*
 * Checks how C++ behaviours and handles work with QML nodes: lifecycle hooks, lookup by name,
 * input, animation, drawing and the camera. Most tests instantiate Probe from the template of the
 * same name, which the fixture defines anew for each test. Input and drawing go through the test
 * screen, and time passes only when the loop is moved. Touches and layout use design units, while
 * drawn images have half as many pixels.
 */
#include <gmock/gmock.h>

#include <QPointer>

#include "engine/Camera.h"
#include "engine/Failure.h"
#include "engine/Input.h"
#include "support/Printers.h"
#include "support/TestScreen.h"

namespace nelka {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// pulse climbs from 0 to 10 in ten seconds, so its value is the number of seconds passed. The
// Slide clip raises the opacity from 0 to 1 over two seconds and gives its cue halfway.
constexpr auto probeTemplate = R"(
    import QtQuick
    import Engine
    Item {
        id: root
        property real pulse
        anchors.fill: parent
        TouchArea { objectName: "button"; x: 100; y: 100; width: 200; height: 200 }
        TextInput { objectName: "field"; y: 400; width: parent.width; height: 100 }
        Picture { objectName: "picture"; y: 600; width: 200; height: 200; name: "ui/curtain_medallion"; fit: Picture.Stretch }
        NumberAnimation on pulse { to: 10; duration: 10000 }
        Clip {
            name: "Slide"
            Track { target: root; property: "opacity"; keys: [0, 0, 2, 1]; ease: "Linear" }
            Cue { at: 1; name: "half" }
        }
    })";

// Changing "won" makes the Loader drop one component's item and create the other's.
constexpr auto facesTemplate = R"(
    import QtQuick
    Item {
        property bool won: false
        Loader { objectName: "face"; sourceComponent: won ? wonFace : openFace }
        Component { id: openFace; Item { objectName: "openFace" } }
        Component { id: wonFace; Item { objectName: "wonFace" } }
    })";

struct Probe : Behaviour {
    explicit Probe(Trace& trace) : trace(trace) {}
    void OnEnable() override { trace.push_back("enable"); }
    void Start() override { trace.push_back("start"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }

    Trace& trace;
    // The children are looked up by name while the behaviour is constructed, so a template without
    // one of them makes the instantiation throw.
    Button button = Child<Button>("button");
    TextField field = Child<TextField>("field");
    Image picture = Child<Image>("picture");
};

struct Nodes : testing::Test {
    Nodes() { Display::DefineTemplate("Probe", probeTemplate); }
    // The trace is passed on to Probe's constructor; the fixture owns it, so it outlives the probe
    // that writes to it.
    Probe& MakeProbe() { return Instantiate<Probe>(Display::LayerNode(Layer::Scene), trace); }

    Loop loop;
    TestScreen screen;
    Trace trace;
};

TEST_F(Nodes, HooksFollowTheParentAndHandlesOutliveTheirNode) {
    const Node parent = Node::Create(Display::LayerNode(Layer::Scene));
    const Weak<Probe> probe = Instantiate<Probe>(parent, trace);
    const Button button = probe->button;
    loop.Step();
    parent.SetActive(false);
    parent.SetActive(true);
    probe->ScaleTo(button, 2, 1).OnComplete([&] { trace.push_back("tween"); });
    // The handler destroys the parent of the very button being clicked, so the click must survive
    // the loss of its own node.
    button.OnClick(*probe, [&] { parent.Destroy(); });
    screen.Tap(button);
    loop.Run(2);

    // Turning the parent off and on gives a second "enable" but no second "start". "tween" is
    // missing although two seconds pass, because the one-second tween ended with its owner.
    EXPECT_THAT(trace, ElementsAre("enable", "start", "disable", "enable", "disable", "destroy"));
    EXPECT_FALSE(probe);
    EXPECT_FALSE(button);
    // The handle is empty by now, and calling it must do no harm.
    button.SetScale(3);
}

TEST_F(Nodes, AMissingNodeIsNamedWithItsScreen) {
    // Replaces the fixture's template with one that lacks the button.
    Display::DefineTemplate("Probe", "import QtQuick; Item {}");
    EXPECT_THAT([&] { MakeProbe(); }, testing::ThrowsMessage<Failure>("Probe has no node 'button'"));
    // A failed instantiation must not leave its half-built node in the layer.
    EXPECT_TRUE(Display::LayerNode(Layer::Scene).ChildNodes().empty());
}

// Qt leaves what a Loader drops to an event loop, which a stepped game may never run before it ends.
TEST_F(Nodes, WhatALoaderDropsIsGoneAfterTheFrame) {
    Display::DefineTemplate("Faces", facesTemplate);
    const Node faces = Node::Instantiate("Faces", Display::LayerNode(Layer::Scene));
    const Node face = faces.Find("face");
    // A handle lets go of an item as it leaves the window; its memory is what the frame must free.
    const QPointer<QObject> open = face.Get("item").value<QObject*>();
    ASSERT_TRUE(open);
    faces.Set("won", true);
    loop.Step();
    EXPECT_FALSE(open);
    EXPECT_EQ(face.Get("item").value<QObject*>()->objectName(), "wonFace");
}

TEST_F(Nodes, ATapWithinOneFrameIsSeenAsPressThenReleaseAndTypingReachesTheField) {
    Probe& probe = MakeProbe();
    // Both touches arrive before any step. The first frame must show only the press and the second
    // the release, or code that polls once per frame would miss the tap.
    screen.display.SendTouch(Display::Touch::Press, {500, 450});
    screen.display.SendTouch(Display::Touch::Release, {500, 450});
    loop.Step();
    EXPECT_TRUE(Input::PointerDown() && Input::BeganOnControl() && !Input::BeganOnOverlay());
    loop.Step();
    EXPECT_TRUE(Input::PointerUp());
    // Text goes to the field because the tap at y 450, between its 400 and 500, gave it the focus.
    screen.display.SendText("سلام");
    EXPECT_EQ(probe.field.Text(), "سلام");
}

TEST_F(Nodes, ClipsAndQmlAnimationsRunOnFrameTime) {
    Probe& probe = MakeProbe();
    const Animator animator(probe.node);
    // The assignment replaces the hook entries already in the trace, so only the cue is left to
    // compare.
    animator.OnCue(probe, [&](const QString& cue) { trace = {cue.toStdString()}; });
    animator.SetSpeed(0.5);
    const Task playing = animator.Play("Slide");
    loop.Run(3);
    // At half speed three seconds move the clip by 1.5, and 1.5 / 2 gives 0.75. The QML animation
    // ignores the animator's speed, so pulse reads 3.
    EXPECT_NEAR(probe.node.Opacity(), 0.75, 0.01);
    EXPECT_NEAR(probe.node.Get("pulse").toDouble(), 3, 0.1);
    EXPECT_THAT(trace, ElementsAre("half"));
    // The clip needs four seconds at this speed; 4.1 have now passed.
    loop.Run(1.1);
    EXPECT_FALSE(playing.IsRunning());
}

TEST_F(Nodes, APictureIsDrawnInColourOrGreyAndTheSameInASnapshot) {
    Probe& probe = MakeProbe();
    // Pixel (50, 350) is design point (100, 700), the centre of the picture.
    const QPoint middle(50, 350);
    const QColor colour = screen.display.Draw().pixelColor(middle);
    // Guards the last check: a picture without colour would pass as grey anyway.
    EXPECT_GT(colour.saturation(), 100);
    EXPECT_EQ(probe.node.Render({540, 960}).pixelColor(middle), colour);
    probe.picture.SetGrey(1);
    EXPECT_EQ(screen.display.Draw().pixelColor(middle).saturation(), 0);
}

TEST_F(Nodes, ACameraMapsWorldUnitsUpwardsAndPicksTheTopmost) {
    Camera& camera = Attach<Camera>(MakeProbe().node);
    camera.SetPosition({1, 0});
    camera.SetZoom(2);
    // The point is one unit right of the camera and one above it. A unit spans 200 at zoom 2, so
    // from the screen's centre (540, 960) it lands at 540 + 200 and 960 - 200.
    EXPECT_EQ(camera.WorldToScreen({2, 1}), QPointF(740, 760));
    std::vector<Node> tiles;
    // The higher order is created first, so tiles already lists the topmost first, as Pick must.
    for (const int order : {5, 1}) {
        const Node& tile = tiles.emplace_back(Node::Create(camera.Content()));
        tile.SetSize({100, 100});
        tile.SetPosition(camera.ToContent({2, 1}));
        tile.SetOrder(order);
    }
    // The tiles lie centred on x 740 and are 200 wide on the screen, from 640 to 840: 830 hits
    // both and 850 hits neither.
    EXPECT_TRUE(camera.Pick({830, 760}) == tiles);
    EXPECT_TRUE(camera.Pick({850, 760}).empty());
}

}  // namespace
}  // namespace nelka
