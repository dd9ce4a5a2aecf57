import QtQuick
import Engine
import Kit

/// A bar that fills from the right as its value goes from 0 to 1, with a text on it and a picture at either end.
Item {
    id: root

    property real value: 0
    property alias text: caption.text
    property alias textName: caption.objectName
    property Tone tone: Theme.green
    property Tone trackTone: Theme.lapis
    /// What is being collected, at the start, and what it earns, at the end.
    property alias icon: icon.name
    property alias prize: prize.name

    implicitWidth: 700
    implicitHeight: 68

    Box {
        anchors.fill: parent
        radius: height / 2
        color: root.trackTone.deep
        border { width: Math.min(5, height / 10); color: Theme.saffron.light }
    }
    Slab {
        readonly property real inset: Math.min(7, root.height / 7)

        visible: root.value > 0
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: inset }
        width: height + (root.width - 2 * inset - height) * Math.min(1, Math.max(0, root.value))
        radius: height / 2
        border.width: 0
        tone: root.tone
    }
    Title {
        id: caption
        anchors.centerIn: parent
        width: root.width - 2 * root.height
        size: root.height * 0.58
        tone: root.trackTone
    }
    Icon {
        id: icon
        anchors { horizontalCenter: parent.right; verticalCenter: parent.verticalCenter; horizontalCenterOffset: -12 }
        size: root.height * 1.6
    }
    Icon {
        id: prize
        anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter; horizontalCenterOffset: 12 }
        size: root.height * 1.75
    }
}
