import QtQuick
import Kit

/// A round button with one picture. However small it is drawn, it stays large enough for a finger.
Pressable {
    id: root

    property alias icon: picture.name
    property Tone tone: Theme.turquoise
    property real size: Theme.touch
    property bool round: true

    implicitWidth: Math.max(size, Theme.touch)
    implicitHeight: Math.max(size, Theme.touch)

    Slab {
        id: slab
        anchors.centerIn: parent
        width: root.size
        height: root.size
        radius: root.size * (root.round ? 0.5 : 0.3)
        tone: root.interactable ? root.tone : Theme.grey

        Icon {
            id: picture
            anchors { centerIn: parent; verticalCenterOffset: -slab.lift + 1 }
            size: root.size * 0.6
            grey: root.interactable ? 0 : 1
        }
    }
}
