#pragma once

#include "core/overlay/ClientCoordinator.h"
#include "engine/Display.h"
#include "engine/Loop.h"

namespace nelka {

/// A screen in memory with its overlay stack, for a fixture that has a Loop already.
struct TestScreen {
    Display display;
    ClientCoordinator coordinator;

    /// A real press and release, a frame apart.
    void Tap(QPointF point) {
        for (const Display::Touch touch : {Display::Touch::Press, Display::Touch::Release}) {
            display.SendTouch(touch, point);
            Loop::Current().Step();
        }
    }

    void Tap(const Node& node) { Tap(node.ScreenPosition()); }

    void Back() {
        display.SendBackKey();
        Loop::Current().Step();
    }
};

}  // namespace nelka
