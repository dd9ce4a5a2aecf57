import QtQuick
import Engine
import Kit

/// Darkens all that lies behind an overlay, and lets no touch through.
Shade {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle { id: shade; anchors.fill: parent; color: Theme.dim }
}
