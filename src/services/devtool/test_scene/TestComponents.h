#pragma once

#include "engine/Behaviour.h"

namespace nelka {
class Camera;
}

/// Small components for the developers' test scene. Nothing in the game itself makes one.
namespace nelka::devtest {

// Markers, with no behaviour of their own.
class TestCompression : public Behaviour {};
class TabButtonClicked : public Behaviour {};
class RoomInstantiate : public Behaviour {};

/// Shows the text that the scene gives it.
class Room : public Behaviour {
public:
    void SetToTextName(const QString& text) const { FPStext.SetText(text); }

private:
    const Label FPStext = Self<Label>();
};

/// Shows several pictures as one, corner on corner. A later one replaces the earlier ones wherever it is not wholly
/// transparent: nothing is blended.
class SpriteMerger : public Behaviour {
public:
    explicit SpriteMerger(const std::vector<QImage>& spritesToMerge);
    static QImage Merge(const std::vector<QImage>& spritesToMerge);
};

/// A button that shows one of several rooms and hides the others.
class ButtonChanger : public Behaviour {
public:
    /// `roomCount` is the room's position, from 1.
    ButtonChanger(std::vector<Node> rooms, int roomCount) : rooms(std::move(rooms)), roomCount(roomCount) {}
    void OnObjectFClicked() const;

private:
    const std::vector<Node> rooms;
    const int roomCount;
};

/// Logs every change of stage.
class Listner : public Behaviour {
public:
    Listner();
};

/// Announces a change of stage when the key E goes down.
class Trigger : public Behaviour {
    void Update() override;
};

/// Saves what a camera sees into the data folder.
class TesrCamera : public Behaviour {
public:
    explicit TesrCamera(const Camera& cam) : cam(cam) {}
    void SaveCameraView() const;

private:
    const Camera& cam;
};

/// Signs this device up with a staging service, and logs the answer. Without a host it posts nothing.
class TestServer : public Behaviour {
public:
    explicit TestServer(const QString& host);
};

/// Counts the double-reward period down on the device's clock, and shows a button when it is over.
class DoubllingRewardUiTest : public Behaviour {
public:
    DoubllingRewardUiTest(const RtlLabel& timerText, const Node& button);
};

/// Sends one event to an attribution service.
class Cube : public Behaviour {
public:
    Cube();
};

}  // namespace nelka::devtest
