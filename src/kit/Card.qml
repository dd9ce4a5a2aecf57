import QtQuick
import Engine
import Kit

/// A raised light sheet: a row of a list, an offer, a section. A tone other than cream marks it out.
Box {
    id: root

    property Tone tone: Theme.cream

    implicitWidth: 980
    implicitHeight: 170
    radius: Theme.radius
    color: tone.dark

    Box {
        anchors { fill: parent; margins: 4; bottomMargin: 14 }
        radius: root.radius - 4
        border { width: 3; color: root.tone.light }
        color: Qt.tint(root.tone.pale, "#80ffffff")
        lowerColor: root.tone === Theme.cream ? root.tone.main : root.tone.pale
    }
}
