import QtQuick
import Engine
import Kit

/// One look that an object can have: green while it is on trial, else blue.
Pressable {
    id: root

    property alias picture: thumbnail.name
    property bool checked: false

    width: 240
    height: 246

    Slab { anchors.fill: parent; radius: 44; depth: 10; tone: root.checked ? Theme.green : Theme.blue }
    Box {
        anchors { fill: parent; margins: 14; bottomMargin: 22 }
        radius: 32
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.paper }
            GradientStop { position: 1; color: root.checked ? Theme.green.pale : Theme.paperShade }
        }

        Picture { id: thumbnail; anchors { fill: parent; margins: 10 } }
    }
    Icon { visible: root.checked; x: root.width - 62; y: -18; name: "ui/done"; size: 76 }
}
