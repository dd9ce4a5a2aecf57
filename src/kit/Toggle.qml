import QtQuick
import Engine
import Kit

/// A switch that a tap turns on or off.
TouchArea {
    id: root

    property bool checked: false

    implicitWidth: 190
    implicitHeight: Theme.touch
    onClicked: checked = !checked

    Well {
        anchors.centerIn: parent
        width: root.width
        height: 84
        radius: 42
        color: root.checked ? Theme.green.dark : Theme.cream.deep
        floor: root.checked ? Theme.green.main : Theme.cream.dark

        Icon { x: parent.width - 74; y: 22; name: "ui/check"; size: 48; visible: root.checked }
        Icon { x: 28; y: 24; name: "ui/close"; size: 44; visible: !root.checked }
    }
    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: root.checked ? -2 : root.width - width + 2
        width: 100
        height: 100
        radius: 50
        tone: Theme.cream

        Behavior on x { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }
    }
}
