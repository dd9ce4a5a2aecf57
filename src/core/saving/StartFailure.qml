import QtQuick
import Engine
import Kit

Item {
    id: root

    anchors.fill: parent

    Ground { anchors.fill: parent }
    TouchArea { anchors.fill: parent; interactable: false }
    Box {
        anchors.centerIn: parent
        width: 920
        height: column.height + 150
        radius: Theme.radiusLarge
        color: Theme.paper

        VStack {
            id: column
            x: 70
            y: 75
            width: parent.width - 2 * x

            Well {
                width: parent.width
                height: 300
                tone: Theme.pomegranate

                Hero { anchors.centerIn: parent; name: "ui/alert"; size: 230; rays: false }
            }
            RtlLabel { text: "بازی باز نشد"; size: Theme.heading; font.weight: Font.Black }
            Paragraph { objectName: "messageText"; size: Theme.small; color: Theme.softInk }
            Well {
                width: parent.width
                height: folderText.height + 50

                Label {
                    id: folderText
                    objectName: "folderText"
                    anchors.centerIn: parent
                    width: parent.width - 60
                    size: Theme.small
                    wrap: true
                    wrapMode: Text.WrapAnywhere
                }
            }
            Button { objectName: "closeButton"; text: "بستن"; tone: Theme.blue }
        }
    }
}
