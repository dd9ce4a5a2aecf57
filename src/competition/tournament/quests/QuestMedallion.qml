import QtQuick
import Kit

/// A quest's picture, on a tile.
Slab {
    property alias pictureName: picture.objectName
    property real size: 120

    width: size
    height: size
    radius: size * 0.26
    tone: Theme.cream

    Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -parent.lift } size: parent.size * 0.76 }
}
