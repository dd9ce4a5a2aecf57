import QtQuick
import Engine
import Kit

/// The framed sheet of paper that a popup is written on.
Box {
    id: root

    property Tone tone: Theme.turquoise
    /// The height of the frame above the paper.
    property real lintel: 28

    radius: Theme.radiusLarge
    color: tone.dark
    border { width: 5; color: tone.deep }

    Box {
        anchors { fill: parent; margins: 5; bottomMargin: 22 }
        radius: root.radius - 5
        color: root.tone.main
        border { width: 5; color: root.tone.light }
    }
    Box {
        anchors { fill: parent; margins: 28; topMargin: root.lintel; bottomMargin: 45 }
        radius: root.radius - 26
        border { width: 5; color: root.tone.dark }
        color: Theme.paper
        lowerColor: Theme.paperShade

        Icon {
            anchors { left: parent.left; bottom: parent.bottom; margins: 18 }
            name: "ui/corner"
            size: 120
            tint: Theme.cream.dark
            opacity: 0.55
            rotation: 270
        }
        Icon {
            anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
            name: "ui/corner"
            size: 120
            tint: Theme.cream.dark
            opacity: 0.55
            rotation: 180
        }
    }
}
