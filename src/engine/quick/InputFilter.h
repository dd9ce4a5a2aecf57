#pragma once

#include <QQuickWindow>
#include <deque>

#include "engine/Node.h"

namespace nelka {

/// Watches the window's events and tells them to the game frame by frame (engine/Input.h).
class InputFilter : public QObject, public Owner, public SingleInstance<InputFilter> {
public:
    explicit InputFilter(QQuickWindow& window);

    struct Pointer {
        QPointF position;
        bool held = false;
        bool beganOnOverlay = false;
        bool beganOnControl = false;
    };

    Pointer pointer;
    bool wasHeld = false;
    bool backPressed = false;
    QList<int> keysPressed;
    Node pressedControl;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Record(const QMouseEvent& event);
    void BeginFrame();

    /// A frame shows at most one press or release, so that the quickest tap is still seen as both.
    std::deque<Pointer> pending;
    Pointer latest;
    bool backPending = false;
    QList<int> keysPending;
};

}  // namespace nelka
