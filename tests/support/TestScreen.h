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
    static void Tap(QPointF point) {
        for (const Display::Touch touch : {Display::Touch::Press, Display::Touch::Release}) {
            Display::Instance()->SendTouch(touch, point);
            Loop::Current().Step();
        }
    }

    static void Tap(const Node& node) { Tap(node.ScreenPosition()); }

    static void Back() {
        Display::Instance()->SendBackKey();
        Loop::Current().Step();
    }
};

}  // namespace nelka
