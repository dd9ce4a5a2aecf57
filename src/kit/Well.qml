import QtQuick
import Engine
import Kit

/// A hollow in a light ground, for rewards, lists and fields. With a tone it is a dark hollow in that colour.
Box {
    id: root

    property Tone tone: Theme.cream
    property color floor: tone === Theme.cream ? Theme.well : Qt.tint(tone.deep, Qt.alpha(tone.dark, 0.35))

    implicitWidth: 780
    implicitHeight: 260
    radius: Math.min(Theme.radius, height / 2)
    color: tone === Theme.cream ? tone.dark : Qt.darker(tone.deep, 1.25)

    Box {
        anchors { fill: parent; margins: 2; topMargin: Math.min(9, root.height * 0.12) }
        radius: root.radius - 2
        color: root.floor
    }
}
