import QtQuick
import Kit

/// A starburst that shouts a discount.
Icon {
    id: root

    property alias text: caption.text
    property alias textName: caption.objectName

    name: "ui/burst"
    size: 190
    rotation: -12

    Title {
        id: caption
        anchors { fill: parent; margins: root.size * 0.17 }
        size: root.size * 0.26
        wrap: true
        tone: Theme.pomegranate
    }
}
