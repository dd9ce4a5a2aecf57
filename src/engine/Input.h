#pragma once

#include <QPointF>

namespace nelka {

/// The finger and the back key as they are in this frame, for what is no button: the board, the room, the pager.
namespace Input {

bool PointerDown();
/// From the frame of the press up to, but without, the frame of the release.
bool PointerHeld();
bool PointerUp();
/// In design pixels.
QPointF PointerPosition();
/// Whether the current or last touch began on a button, list, field or overlay.
bool BeganOnControl();
/// Whether it began on something in front of the scene.
bool BeganOnOverlay();
/// The touch has become a drag: the button under it is let go without a click.
void CancelPress();

bool BackPressed();
bool KeyPressed(Qt::Key key);

}  // namespace Input
}  // namespace nelka
