import QtQuick
import Engine
import Kit

/// The time that is left, beside a clock.
Item {
    id: root

    property alias text: time.text
    property alias textName: time.objectName
    property alias color: time.color
    property Tone tone: Theme.lapis

    implicitWidth: 330
    implicitHeight: 68

    Box {
        anchors { fill: parent; rightMargin: root.height * 0.2 }
        radius: height / 2
        color: root.tone.deep
        border { width: 4; color: root.tone.light }
    }
    Title {
        id: time
        anchors {
            left: parent.left
            right: clock.left
            leftMargin: root.height * 0.25
            verticalCenter: parent.verticalCenter
        }
        size: root.height * 0.58
        tone: root.tone
    }
    Icon {
        id: clock
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        name: "ui/clock"
        size: root.height * 1.25
    }
}
