import QtQuick
import Engine
import Kit

Card {
    id: root

    property string name
    property alias emblem: emblem.name
    property int number: 1
    /// "locked", "open" or "completed".
    property string status: "locked"
    readonly property bool locked: status === "locked"

    width: 490
    height: 730
    tone: status === "open" ? Theme.saffron : Theme.cream

    Item {
        id: window
        x: 26; y: 26; width: 438; height: 545

        Ground { visible: !photo.visible; tone: root.locked ? Theme.lapis : Theme.turquoise }
        Icon { visible: !photo.visible; anchors.centerIn: parent; name: "ui/glow"; size: 430; opacity: 0.45 }
        Icon {
            id: emblem
            visible: !photo.visible
            anchors.centerIn: parent
            size: 270
            opacity: root.locked ? 0.75 : 1
            grey: root.locked ? 0.35 : 0
        }
        Picture { id: photo; objectName: "roomImage"; visible: false; anchors.fill: parent; fit: Picture.Crop }
        Box {
            anchors { fill: parent; margins: -10 }
            radius: 30
            color: "transparent"
            border { width: 11; color: Theme.cream.dark }
        }
    }
    Tag { x: root.width - width - 38; y: 38; height: 64; tone: Theme.lapis; text: "اتاق " + root.number }
    Icon { objectName: "completedGO"; visible: root.status === "completed"; x: 34; y: 34; name: "ui/done"; size: 90 }
    Icon {
        objectName: "lockIconImage"
        visible: root.locked
        anchors.horizontalCenter: parent.horizontalCenter
        y: 490
        name: "ui/lock"
        size: 130
    }
    ProgressBar {
        objectName: "slider"
        visible: root.status === "open"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 540; width: 380
        textName: "sliderText"
    }
    Button {
        objectName: "viewButton"
        visible: root.status === "completed"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 496; width: 290; height: 120
        tone: Theme.blue
        text: "تماشا"
    }
    RtlLabel {
        x: 24
        y: 626
        width: root.width - 48
        size: 46
        text: root.name
        color: root.locked ? Theme.softInk : Theme.ink
    }
}
