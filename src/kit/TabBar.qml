import QtQuick
import Kit

/// A hollow that holds TabButtons, the first on the right, and shares its width between them.
Well {
    id: root

    default property alias tabs: row.data

    implicitWidth: 980
    implicitHeight: Theme.touch + 16
    tone: Theme.turquoise
    radius: 50

    Row {
        id: row

        readonly property real tabWidth: width / Math.max(1, visibleChildren.length)

        anchors { fill: parent; margins: 8 }
        layoutDirection: Qt.RightToLeft
    }
}
