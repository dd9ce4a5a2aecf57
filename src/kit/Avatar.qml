import QtQuick
import Engine
import Kit

/// A player's or a clan's picture in a frame: the picture `frame` if one is named, else a plain one of the tone.
Item {
    id: root

    property alias name: face.name
    property alias image: face.image
    property alias pictureName: face.objectName
    property alias frame: frame.name
    property alias frameName: frame.objectName
    property real size: 140
    property Tone tone: Theme.saffron

    implicitWidth: size
    implicitHeight: size

    Slab {
        visible: frame.name === ""
        anchors.fill: parent
        radius: root.width * 0.28
        depth: root.height * 0.03
        tone: root.tone
    }
    Box {
        anchors { fill: parent; margins: root.width * 0.09; bottomMargin: root.width * 0.11 }
        radius: root.width * 0.2
        border { width: 2; color: root.tone.deep }
        color: Theme.blue.pale
        lowerColor: Theme.turquoise.light
    }
    Picture { id: face; anchors { fill: parent; margins: root.width * 0.14 } name: "ui/avatar" }
    Picture { id: frame; anchors.fill: parent }
}
