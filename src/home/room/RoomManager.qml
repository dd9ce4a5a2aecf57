import QtQuick
import Engine
import Kit

Item {
    id: root

    property string roomName
    /// The light in which one room gives way to the next.
    property real glare: 0
    property real named: 0

    anchors.fill: parent

    Item { objectName: "roomHolder"; anchors.fill: parent }
    Rectangle { visible: root.glare > 0; anchors.fill: parent; color: Theme.paper; opacity: root.glare }
    RoomTitle { visible: root.named > 0; opacity: root.named; restY: 230; text: root.roomName }

    Clip { name: "Leave"; Track { target: root; property: "glare"; keys: [0, 0, 0.55, 0, 0.95, 1] } }
    Clip {
        name: "Enter"
        Track { target: root; property: "glare"; keys: [0, 1, 0.6, 0] }
        Track { target: root; property: "named"; keys: [0, 1, 3, 1, 3.4, 0] }
    }
}
