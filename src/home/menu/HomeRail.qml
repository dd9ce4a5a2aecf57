import QtQuick
import Kit

/// A column of event buttons down one side of the home panel.
VStack {
    property real bottomLimit
    /// The largest scale at which it ends above `bottomLimit`.
    readonly property real fit: (bottomLimit - y) / Math.max(1, height)

    y: 196
    width: 180
    spacing: 4
}
