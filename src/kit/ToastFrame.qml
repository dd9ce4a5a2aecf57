import QtQuick
import Engine
import Kit

/// The root of a toast: one short message that floats over the screen, and under it a detail in Latin letters, such
/// as an address, when there is one.
Item {
    id: root

    property alias text: message.text
    property alias textName: message.objectName
    property alias detail: detail.text
    property alias detailName: detail.objectName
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
        height: Math.max(140, lines.height + 56)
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
        Column {
            id: lines
            anchors.verticalCenter: parent.verticalCenter
            x: 40
            width: icon.x - x - 20
            spacing: 12

            Paragraph { id: message; size: 46; color: Theme.white }
            Label {
                id: detail
                visible: text !== ""
                width: parent.width
                size: 42
                color: Theme.gold
            }
        }
    }
}
