import QtQuick
import Engine
import Kit

/// A count or a mark on the corner of a button; a plain dot when it has no text.
Box {
    id: root

    property alias text: caption.text
    property alias textName: caption.objectName
    property Tone tone: Theme.pomegranate
    property real size: text === "" ? 40 : 60

    implicitWidth: Math.max(size, caption.implicitWidth + size * 0.3)
    implicitHeight: size
    radius: height / 2
    border { width: 4; color: Theme.white }
    gradient: Gradient {
        GradientStop { position: 0; color: root.tone.light }
        GradientStop { position: 0.7; color: root.tone.main }
    }

    Title { id: caption; anchors { centerIn: parent; verticalCenterOffset: 1 } size: root.size * 0.6; tone: root.tone }
}
