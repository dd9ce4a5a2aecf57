/*
 * Fills the test scene's panel with the test components, some made as named children and the
 * others attached to nodes that exist already. Setup calls SetUpRooms, where room tabs, the
 * caption and the capture button are wired to one camera.
 */
#include "services/devtool/test_scene/TestScene.h"

#include "engine/Art.h"
#include "engine/Camera.h"
#include "services/devtool/test_scene/TestComponents.h"

namespace nelka::devtest {

void TestScene::Setup(const QString& testHost) {
    Child<Button>("closeButton").OnClick(*this, [this] { Close(); });
    SetUpRooms();
    Child<SpriteMerger>("finalSpriteRenderer", std::vector{Art::Render("rewards/chest_red", {500, 500}),
                                                           Art::Render("rewards/coin", {240, 240})});
    Attach<DoubllingRewardUiTest>(node, Child<RtlLabel>("timerText"), Child<Node>("periodOverButton"));
    Attach<TestCompression>(node);
    Attach<Listner>(node);
    Attach<Trigger>(node);
    Attach<TestServer>(node, testHost);
    Attach<Cube>(node);
}

void TestScene::SetUpRooms() {
    const Camera& cam = Child<Camera>("cam");
    const std::vector<Node> rooms = Children<Node>("room");
    // Rooms move under the camera's content node before any tab is wired.
    for (const Node& room : rooms) room.SetParent(cam.Content());
    Attach<RoomInstantiate>(cam.node);

    const Room& caption = Child<Room>("FPStext");
    int roomCount = 0;
    for (const Button& tab : Children<Button>("roomTab")) {
        // Counting starts at 1, as ButtonChanger expects, so the first tab yields "Room 1". The
        // click handler copies the number but holds the changer and the caption by reference, so
        // both must outlive the handler.
        const ButtonChanger& changer = Attach<ButtonChanger>(tab, rooms, ++roomCount);
        Attach<TabButtonClicked>(tab);
        tab.OnClick(*this, [&changer, &caption, roomCount] {
            changer.OnObjectFClicked();
            caption.SetToTextName(QString("Room %1").arg(roomCount));
        });
    }

    const TesrCamera& capture = Child<TesrCamera>("captureButton", cam);
    Child<Button>("captureButton").OnClick(*this, [&capture] { capture.SaveCameraView(); });
}

}  // namespace nelka::devtest
