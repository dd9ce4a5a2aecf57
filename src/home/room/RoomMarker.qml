import QtQuick
import Engine
import Kit

/// Floats over an object that is still to be decorated, with its price. It is no button: the room takes the tap.
Item {
    id: root

    property int cost: 0
    property bool shown: false

    width: 124
    height: 124
    visible: scale > 0
    scale: shown ? 1 : 0

    Behavior on scale { NumberAnimation { duration: 200; easing.type: root.shown ? Easing.InQuad : Easing.OutBack } }

    Item {
        id: body
        width: root.width
        height: root.height

        Clip { autoplay: true; loops: true; Track { target: body; property: "y"; keys: [0, 4, 0.8, -10, 1.6, 4] } }

        Box { anchors { fill: parent; margins: -7 } radius: width / 2; color: Theme.white }
        Slab { anchors.fill: parent; radius: width / 2; tone: Theme.saffron }
        Icon { anchors { centerIn: parent; verticalCenterOffset: -10 } name: "album/brush"; size: 80 }
        Tag {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: 8 }
            height: 70
            tone: Theme.lapis
            icon: "rewards/diamond"
            text: root.cost
        }
    }
}
