import QtQuick
import Kit

/// A column of event buttons down one side of the home panel. It shrinks when more are on than fit.
VStack {
    property real room

    width: 180
    spacing: 4
    transformOrigin: Item.Top
    scale: Math.min(1, room / Math.max(1, height))
}
