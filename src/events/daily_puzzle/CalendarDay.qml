import QtQuick
import Engine
import Kit

Pressable {
    id: root

    property int day: 0
    property bool won: false
    property bool chosen: false

    width: 138
    height: parent ? parent.rowHeight : 0

    Item {
        id: face

        visible: root.day > 0
        anchors.centerIn: parent
        width: root.width - 10
        height: Math.min(root.height - 10, 156)

        Box { visible: !root.interactable; anchors.fill: parent; radius: 28; color: Theme.well; opacity: 0.45 }
        Card {
            visible: root.interactable || root.won
            anchors.fill: parent
            radius: 28
            tone: root.won ? Theme.green : Theme.cream
        }
        Slab { objectName: "chosenDay"; visible: root.chosen; anchors { fill: parent; margins: -4 } tone: Theme.orange }
        RtlLabel {
            objectName: "dayDateText"
            visible: !root.chosen
            x: root.won ? face.width - width - 16 : (face.width - width) / 2
            y: root.won ? 2 : (face.height - height) / 2 - 2
            text: root.day
            size: root.won ? Theme.small : Theme.large
            color: root.won ? Theme.good : root.interactable ? Theme.bad : Theme.grey.main
        }
        Title {
            objectName: "activeDayDateText"
            visible: root.chosen
            anchors { centerIn: parent; verticalCenterOffset: -4 }
            text: root.day
            size: Theme.heading
            tone: Theme.orange
        }
        Icon {
            objectName: "winDayImage"
            visible: root.won
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 4; bottomMargin: 8 }
            name: visible ? "daily_puzzle/flower_" + root.day % 4 : ""
            size: Math.min(96, face.height * 0.72)
        }
    }
}
