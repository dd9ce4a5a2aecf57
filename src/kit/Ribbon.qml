import QtQuick
import Engine
import Kit

/// A title on a gold-trimmed banner.
Item {
    id: root

    property alias text: title.text
    property alias textName: title.objectName
    property Tone tone: Theme.pomegranate

    implicitWidth: 900
    implicitHeight: width * 190 / 900

    Picture { anchors.fill: parent; name: "ui/ribbon_tails"; tint: root.tone.dark }
    Picture { anchors.fill: parent; name: "ui/ribbon"; tint: root.tone.main }
    Picture { anchors.fill: parent; name: "ui/ribbon_trim" }
    Title {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.4 - height / 2
        width: root.width * 0.68
        size: Theme.heading * root.width / 900
        tone: root.tone
    }
}
