import QtQuick
import Kit

/// A round rug with the tiles in its middle.
Icon {
    size: 900
    name: "lucky_bonus/rug"

    Item { objectName: "pivot"; anchors { centerIn: parent; verticalCenterOffset: -10 } }
}
