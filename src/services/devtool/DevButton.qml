import QtQuick
import Engine
import Kit

/// A command of the developer overlay, one `parts`-th of its page wide and a fifteenth of the screen high.
TouchArea {
    id: root

    property int parts: 1
    property alias text: caption.text
    property bool dangerous: false

    width: parent ? parent.width / parts : 0
    height: parent ? parent.rowHeight : 0

    Box {
        anchors { fill: parent; margins: 4 }
        radius: Theme.radiusSmall
        color: Theme.lapis.deep
        border { width: 2; color: Theme.lapis.light }
    }
    Label {
        id: caption
        anchors { fill: parent; margins: 12 }
        size: 30
        color: root.pressed ? Theme.green.light : root.dangerous ? Theme.pomegranate.light : Theme.white
    }
}
