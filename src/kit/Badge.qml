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
    color: root.tone.light
    lowerColor: root.tone.main
    lowerAt: 0.7

    Title { id: caption; anchors { centerIn: parent; verticalCenterOffset: 1 } size: root.size * 0.6; tone: root.tone }
}
