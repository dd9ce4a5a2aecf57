/*
 * Turns window events into input that the game reads frame by frame. The event filter gathers
 * pointer states and keys as they arrive, and BeginFrame moves them into the public fields that
 * Input's functions read. Only `pressedControl` is set at once, when the press arrives.
 */
#include "engine/quick/InputFilter.h"

#include "engine/Display.h"
#include "engine/Input.h"
#include "engine/Loop.h"
#include "engine/quick/TouchArea.h"

namespace nelka {
namespace {

const InputFilter& Filter() {
    if (!InputFilter::Instance()) FailOnDeadReference();
    return *InputFilter::Instance();
}

}  // namespace

InputFilter::InputFilter(QQuickWindow& window) {
    window.installEventFilter(this);
    Loop::Current().frameBegan.Add(*this, &InputFilter::BeginFrame);
}

bool InputFilter::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        // Returning false lets the event go on to the items as usual.
        case QEvent::MouseButtonRelease: Record(*static_cast<QMouseEvent*>(event)); return false;
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            const bool isBack = key.key() == Qt::Key_Escape || key.key() == Qt::Key_Back;
            backPending |= isBack && !key.isAutoRepeat();
            if (!key.isAutoRepeat()) keysPending << key.key();
            // Back keys are kept from the items, their repeats too, though only the first press is
            // counted.
            return isBack;
        }
        default: return false;
    }
}

void InputFilter::Record(const QMouseEvent& event) {
    const bool held = event.buttons().testFlag(Qt::LeftButton);
    // Movement with no button down is dropped, as is the release of a press that was never
    // recorded.
    if (!held && !latest.held) return;
    const QQuickItem& root = *Display::Root().Item();
    const QPointF position = root.mapFromScene(event.position());
    // Beside the column lies only its surround: a press there reaches nothing.
    if (held && !latest.held && !root.contains(position)) return;
    latest.position = position;
    if (held && !latest.held) {
        pressedControl = Display::ControlAt(latest.position);
        latest.beganOnControl = bool(pressedControl);
        // Settled at the press and carried along in `latest`, so every later move and the release
        // still tell where the press began.
        latest.beganOnOverlay =
            pressedControl && !Display::LayerNode(Layer::Scene).Item()->isAncestorOf(pressedControl.Item());
    }
    latest.held = held;
    pending.push_back(latest);
}

void InputFilter::BeginFrame() {
    backPressed = std::exchange(backPending, false);
    keysPressed = std::exchange(keysPending, {});
    wasHeld = pointer.held;
    // Stops just after `held` changes. With press, move and release waiting, the first frame takes
    // the press alone, and the next takes the move and the release. With nothing waiting,
    // `wasHeld` equals `held`, and neither PointerDown nor PointerUp is true.
    while (!pending.empty() && pointer.held == wasHeld) {
        pointer = pending.front();
        pending.pop_front();
    }
}

bool Input::PointerDown() {
    return Filter().pointer.held && !Filter().wasHeld;
}
bool Input::PointerHeld() {
    return Filter().pointer.held;
}
bool Input::PointerUp() {
    return !Filter().pointer.held && Filter().wasHeld;
}
QPointF Input::PointerPosition() {
    return Filter().pointer.position;
}
bool Input::BeganOnControl() {
    return Filter().pointer.beganOnControl;
}
bool Input::BeganOnOverlay() {
    return Filter().pointer.beganOnOverlay;
}
bool Input::BackPressed() {
    return Filter().backPressed;
}
bool Input::KeyPressed(Qt::Key key) {
    return Filter().keysPressed.contains(key);
}

void Input::CancelPress() {
    // The cast gives null for no control and for one of another kind, and then nothing happens.
    if (auto* const area = qobject_cast<TouchArea*>(Filter().pressedControl.Item())) area->Cancel();
}

}  // namespace nelka
