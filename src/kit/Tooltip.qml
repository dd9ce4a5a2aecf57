import QtQuick
import Engine
import Kit

/// A speech bubble that points at something, with a text or children in it.
Item {
    id: root

    default property alias content: column.data
    property alias text: message.text
    property alias textName: message.objectName
    property bool pointsUp: false
    property real pointerX: width / 2

    implicitWidth: 560
    implicitHeight: column.height + 60

    Card { anchors.fill: parent; color: Theme.cream.deep }
    Picture {
        x: root.pointerX - width / 2
        y: root.pointsUp ? -30 : root.height - 6
        width: 64
        height: 36
        rotation: root.pointsUp ? 180 : 0
        name: "ui/pointer"
        tint: Theme.cream.deep
    }
    Picture {
        x: root.pointerX - width / 2
        y: root.pointsUp ? -22 : root.height - 19
        width: 56
        height: 31
        rotation: root.pointsUp ? 180 : 0
        name: "ui/pointer"
        tint: root.pointsUp ? Theme.cream.light : Theme.cream.main
    }
    VStack {
        id: column
        x: 30; y: 26; width: root.width - 2 * x
        spacing: 12

        Paragraph { id: message; visible: text !== ""; size: Theme.small }
    }
}
