import QtQuick
import Kit

/// The look of one reward: its picture over its amount, on a card unless it is bare.
Item {
    id: root

    property alias name: picture.name
    property alias image: picture.image
    property alias grey: picture.grey
    property alias pictureName: picture.objectName
    property alias text: amount.text
    property alias textName: amount.objectName
    property real size: 200
    property Tone tone: Theme.saffron
    property bool bare: false
    property bool claimed: false
    property bool locked: false

    implicitWidth: size
    implicitHeight: size

    Card { visible: !root.bare; anchors.fill: parent; radius: root.height * 0.2; tone: root.tone }
    Icon {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * (root.bare ? 0 : root.text === "" ? 0.13 : 0.06)
        size: root.height * (root.bare ? 0.8 : 0.66)
        opacity: root.claimed ? 0.5 : 1
    }
    Title {
        id: amount
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * (root.bare ? 0.85 : 0.77) - height / 2
        width: root.width * (root.bare ? 1.1 : 0.9)
        size: root.height * (root.bare ? 0.28 : 0.22)
        outline: Theme.ink
    }
    Icon {
        x: root.width - size * 0.75
        y: -size * 0.25
        size: root.height * 0.36
        name: root.claimed ? "ui/done" : root.locked ? "ui/lock" : ""
    }
}
