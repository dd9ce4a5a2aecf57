import QtQuick
import Kit

/// Heads a section of the album, with how much of it has been collected.
Well {
    id: root

    property alias text: title.text
    property alias countName: count.objectName

    width: 1008
    height: 110
    tone: Theme.lapis

    Title {
        id: title
        x: root.width - width - 40
        anchors.verticalCenter: parent.verticalCenter
        tone: Theme.lapis
        lowerColor: Theme.gold
    }
    Title { id: count; x: 40; anchors.verticalCenter: parent.verticalCenter; size: Theme.body; tone: Theme.lapis }
}
