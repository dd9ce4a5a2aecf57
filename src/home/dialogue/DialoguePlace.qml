import QtQuick
import Engine
import Kit

/// Where one character stands, rising from behind the dialogue's box, with a name plate on the box's edge.
Item {
    id: root

    property Tone tone: Theme.pomegranate
    property bool talking: false

    width: 600
    height: 740

    Item {
        anchors.fill: parent
        clip: true

        Picture { objectName: "image"; width: 600; height: 800 }
        Item { objectName: "rectTransform" }
    }
    Tag {
        objectName: "namePlate"
        textName: "nameText"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: 10 }
        width: 320
        height: 96
        tone: root.talking ? root.tone : Theme.grey
    }
}
