import QtQuick

/// One panel of the menu's strip, which has the pager's `position`. Out of sight it is not drawn, but stays active.
Item {
    property int panel

    x: Math.round((panel - parent.position) * width)
    width: parent.width
    height: parent.height
    opacity: Math.abs(x) < width ? 1 : 0
}
