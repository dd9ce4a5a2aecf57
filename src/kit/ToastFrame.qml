import QtQuick
import Engine
import Kit

/// The root of a toast: one short message that floats over the screen.
Item {
    id: root

    property alias text: message.text
    property alias textName: message.objectName
    property alias icon: icon.name
    property Tone tone: Theme.lapis

    property bool closeWithBackButton: false
    property list<Item> openElements: [band]
    property list<Item> closeElements: [band]

    anchors.fill: parent

    Box {
        id: band
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.24
        width: 940
        height: Math.max(140, message.height + 56)
        radius: 56
        border { width: 5; color: Theme.gold }
        color: root.tone.dark
        lowerColor: root.tone.deep

        Icon {
            id: icon
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            name: "ui/rosette"
            size: 88
        }
        Paragraph {
            id: message
            anchors.verticalCenter: parent.verticalCenter
            x: 40
            width: icon.x - x - 20
            size: 46
            color: Theme.white
        }
    }
}
