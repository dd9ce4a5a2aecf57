import QtQuick
import Kit

/// What one of the first three places wins, under its chest and medal.
Card {
    id: root

    property int place: 1

    RaceChest { x: (parent.width - width) / 2; y: -size * 0.5; size: root.place === 1 ? 190 : 160; place: root.place }
    RewardRows {
        objectName: "prize" + root.place
        anchors { fill: parent; margins: 18; topMargin: root.place === 1 ? 96 : 80; bottomMargin: 30 }
        cellSize: 130
        spacing: 8
    }
}
