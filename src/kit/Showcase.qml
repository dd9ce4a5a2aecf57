import QtQuick
import Engine
import Kit

/// A tiled niche inside a popup or card, with a picture in light. Children lie over it.
Box {
    id: root

    property Tone tone: Theme.turquoise
    property alias name: hero.name
    property alias pictureName: hero.pictureName

    implicitWidth: 780
    implicitHeight: 360
    radius: Theme.radius
    border { width: 5; color: tone.deep }
    color: root.tone.dark
    lowerColor: root.tone.main

    Item {
        anchors { fill: parent; margins: 14 }
        clip: true

        Picture { anchors.fill: parent; name: "ui/tilework"; fit: Picture.Tile; opacity: 0.12 }
        Hero {
            id: hero
            visible: name !== ""
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            size: root.height * 0.78
        }
    }
    Box {
        anchors { fill: parent; margins: 10 }
        radius: root.radius - 10
        color: "transparent"
        border { width: 5; color: Theme.gold }
    }
}
