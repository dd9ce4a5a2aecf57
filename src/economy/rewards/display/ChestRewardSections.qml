import QtQuick
import Kit

/// The containers under a chest, in which its rewards stay on show: three to a container.
VStack {
    id: root

    property int containers: 1
    property real cellSize: 68
    property Tone tone: Theme.blue

    spacing: 8

    Repeater {
        model: root.containers

        Well {
            objectName: "section"
            visible: false
            width: 3 * root.cellSize + 2 * rows.spacing + 20
            height: rows.implicitHeight + 18
            tone: root.tone

            RewardRows {
                id: rows

                objectName: "rewardRows"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
                width: parent.width - 20
                cellSize: root.cellSize
                perRow: 3
                spacing: 10
            }
        }
    }
}
