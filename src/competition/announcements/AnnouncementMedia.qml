import QtQuick
import Engine
import Kit

Box {
    property bool portrait: false

    width: portrait ? 484 : 780
    height: portrait ? 842 : 448
    radius: Theme.radiusSmall
    color: Theme.announcement.deep
    border { width: 5; color: Theme.gold }

    Showcase {
        objectName: "placeholder"
        anchors.fill: parent
        tone: Theme.announcement

        Icon { anchors.centerIn: parent; name: "ui/megaphone"; size: 260 }
    }
    Picture { objectName: "mediaPicture"; anchors { fill: parent; margins: 12 } }
}
