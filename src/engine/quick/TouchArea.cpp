#include "engine/quick/TouchArea.h"

#include "engine/Display.h"

namespace nelka {

TouchArea::TouchArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TouchArea::Cancel() {
    tracking = false;
    SetPressed(false);
}

void TouchArea::mousePressEvent(QMouseEvent*) {
    tracking = interactable;
    SetPressed(tracking);
}

void TouchArea::mouseMoveEvent(QMouseEvent* event) {
    SetPressed(tracking && contains(event->position()));
}

void TouchArea::mouseReleaseEvent(QMouseEvent* event) {
    // Something may have opened over it since the press, such as the shield of a closing overlay.
    const Node under = Display::ControlAt(Node(this).ToScreen(event->position()));
    const bool isClick = tracking && interactable && under && (under.Item() == this || isAncestorOf(under.Item()));
    Cancel();
    if (isClick) Q_EMIT clicked();
}

/// The wheel reaches a list that the area lies in, but none behind it.
void TouchArea::wheelEvent(QWheelEvent* event) {
    for (const QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) return event->ignore();
    }
    event->accept();
}

void TouchArea::SetPressed(bool isPressed) {
    if (std::exchange(pressed, isPressed) != isPressed) Q_EMIT pressedChanged();
}

}  // namespace nelka
