import QtQuick
import Kit

/// One icon of a reward flight.
Icon {
    id: root

    property alias text: caption.text

    Title {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        size: root.size * 0.32
        outline: Theme.ink
    }
}
