import QtQuick
import Engine
import Kit

/// A day that can be played: a button, which wears the selection mark when chosen.
Pressable {
    id: root

    property int day: 0
    property bool chosen: false

    width: 138
    height: parent ? parent.height : 0

    Loader {
        anchors.centerIn: parent
        width: root.width - 10
        height: Math.min(root.height - 10, 156)
        sourceComponent: root.chosen ? chosenFace : openFace
    }
    Component {
        id: openFace

        Card {
            radius: 28

            CalendarDayNumber { day: root.day; color: Theme.bad }
        }
    }
    Component {
        id: chosenFace

        Card {
            radius: 28

            Slab { objectName: "chosenDay"; anchors { fill: parent; margins: -4 } tone: Theme.orange }
            Title {
                objectName: "activeDayDateText"
                anchors { centerIn: parent; verticalCenterOffset: -4 }
                text: root.day
                size: Theme.heading
                tone: Theme.orange
            }
        }
    }
}
