import QtQuick
import Engine
import Kit

/// A list of the album. It glides in when it is shown.
ScrollList {
    id: root

    visible: false
    anchors.fill: parent
    padding: 36
    spacing: Theme.gap

    property real entry: 1
    opacity: entry
    transform: Translate { y: 60 * (1 - root.entry) }
    onVisibleChanged: if (visible) entering.restart()

    NumberAnimation on entry {
        id: entering
        running: false
        from: 0
        to: 1
        duration: Theme.normal
        easing.type: Easing.OutQuad
    }
}
