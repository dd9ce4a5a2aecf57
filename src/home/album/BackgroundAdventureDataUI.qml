import QtQuick
import Engine
import Kit

Item {
    id: root

    /// Empty while it is locked.
    property alias background: picture.name
    property bool selected: false

    width: 320
    height: 440

    Well { visible: root.background === ""; anchors.fill: parent; tone: Theme.lapis }
    Icon { visible: root.background === ""; anchors.centerIn: parent; name: "ui/lock"; size: 120; opacity: 0.8 }
    Picture {
        id: picture
        objectName: "background"
        visible: name !== ""
        anchors { fill: parent; margins: 11 }
        fit: Picture.Crop
    }
    Box {
        visible: picture.visible
        anchors.fill: parent
        radius: 36
        color: "transparent"
        border { width: 13; color: root.selected ? Theme.green.light : Theme.cream.main }
    }
    Icon { objectName: "checkMark"; visible: root.selected; x: root.width - 92; y: -10; name: "ui/done"; size: 100 }
}
