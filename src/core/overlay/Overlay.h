#pragma once

#include "core/overlay/OverlayAnimationData.h"
#include "engine/Behaviour.h"

namespace nelka {

/// A screen that lies over the scene. ClientCoordinator opens it; it leaves through its own Close.
/// No touch passes through it, and once it is closing it takes none.
class Overlay : public Behaviour {
public:
    Overlay();

    /// Both act once. An override does its own steps around a call of the base, and tests IsClosing first if those
    /// must not happen twice.
    virtual void Close();
    /// `onClosed` runs after the close animation.
    virtual void Close(std::function<void()> onClosed);

    bool IsClosing() const { return isClosing; }

    /// Whether the back key closes it while it has the focus. Starts as the template's property of this name.
    bool closeWithBackButton = true;

private:
    friend class ClientCoordinator;

    void BeginClose(std::function<void()> onClosed);

    const OverlayAnimationData animationData = OverlayAnimationData::Of(node);
    const Node shield = Node::Instantiate("OverlayShield", node);
    SoleTask animation;
    bool isClosing = false;
};

/// An overlay in a frame over the dimmed scene.
class Popup : public Overlay {};

/// An overlay that fills the screen.
class Panel : public Overlay {};

}  // namespace nelka
