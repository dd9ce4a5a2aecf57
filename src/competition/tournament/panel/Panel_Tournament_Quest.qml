import QtQuick
import Kit

Card {
    id: root
    property real slot: 0
    property real shift: 0
    property bool done: false
    property bool claimed: false
    readonly property real pitch: parent ? Math.min(236, parent.height / 5) : 0
    readonly property real middle: height / 2 - 5

    x: Theme.margin + shift
    y: slot * pitch
    width: 1000
    height: pitch * 0.94
    tone: claimed ? Theme.saffron : done ? Theme.green : Theme.cream

    QuestMedallion {
        id: medallion
        x: root.width - width - 20
        y: root.middle - height / 2
        size: Math.min(150, root.height * 0.76)
        pictureName: "mainIcon"
    }
    Label {
        id: description
        objectName: "questDescription"
        x: bar.x
        y: root.middle - (root.done ? height / 2 : height)
        width: bar.width
        height: 60
        size: 40
        horizontalAlignment: Text.AlignRight
    }
    ProgressBar {
        id: bar
        objectName: "progressionBar"
        textName: "progressionBarText"
        visible: !root.done
        x: root.done ? 520 : 330
        y: root.middle + 4
        width: medallion.x - x - 22
        height: 50
    }
    Well {
        visible: !root.claimed
        x: root.done ? 258 : 18
        y: root.middle - height / 2
        width: root.done ? 250 : 292
        height: Math.min(140, root.height * 0.76)

        RewardRows {
            objectName: "rewards"
            anchors { fill: parent; leftMargin: 8; rightMargin: 8; topMargin: 6; bottomMargin: 2 }
            cellSize: 130
            spacing: 0
        }
    }
    SmallButton {
        objectName: "questButton"
        visible: root.done && !root.claimed
        x: 18
        y: root.middle - height / 2
        width: 228
        text: "دریافت"
    }
}
