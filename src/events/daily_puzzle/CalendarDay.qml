import QtQuick
import Engine
import Kit

/// A day of the month. It makes only the face of its state: a month is dozens of them, made at once.
Pressable {
    id: root

    property int day: 0
    property bool won: false
    property bool chosen: false

    width: 138
    height: parent ? parent.height : 0

    // A number needs no right-to-left label around it.
    component DayText: Label {
        objectName: "dayDateText"
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2 - 2
        width: Math.ceil(implicitWidth)
        text: Persian.fix(String(root.day))
        size: Theme.large
    }
    component Hollow: Box { anchors.fill: parent; radius: 28; color: Theme.well; opacity: 0.45 }

    Loader {
        anchors.centerIn: parent
        width: root.width - 10
        height: Math.min(root.height - 10, 156)
        sourceComponent: root.won ? wonFace : !root.interactable ? closedFace : root.chosen ? chosenFace : openFace
    }
    Component {
        id: closedFace

        Item {
            Hollow {}
            DayText { color: Theme.grey.main }
        }
    }
    Component {
        id: openFace

        Card {
            radius: 28

            DayText { color: Theme.bad }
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
    Component {
        id: wonFace

        Item {
            id: face

            Hollow {}
            Card { anchors.fill: parent; radius: 28; tone: Theme.green }
            DayText { x: face.width - width - 16; y: 2; size: Theme.small; color: Theme.good }
            Icon {
                objectName: "winDayImage"
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 8 }
                name: "daily_puzzle/flower_" + root.day % 4
                size: Math.min(96, face.height * 0.72)
            }
        }
    }
}
