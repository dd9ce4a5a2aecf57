import QtQuick
import Engine
import Kit

/// A day that cannot be played: a hollow in the sheet, under what its kind lays on it. It is made as it stays, without
/// the button and the changing face of a day that can be played.
Item {
    id: root

    property int day
    default property alias content: face.data

    objectName: "day" + day
    width: 138
    height: parent ? parent.height : 0

    Item {
        id: face

        anchors.centerIn: parent
        width: root.width - 10
        height: Math.min(root.height - 10, 156)

        Box { anchors.fill: parent; radius: 28; color: Theme.well; opacity: 0.45 }
    }
}
