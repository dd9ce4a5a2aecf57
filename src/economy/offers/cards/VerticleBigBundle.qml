import QtQuick
import Engine
import Kit

OfferCard {
    id: root

    timeForMovingAllBundles: 1.7

    RewardRows {
        objectName: "rewardRows"
        anchors { fill: parent; margins: 26; topMargin: 60; bottomMargin: root.height - button.y + 20 }
        cellSize: 150
        perRow: 2
        spacing: 20
    }
    OfferButton { id: button; x: 24; y: root.height - height - 38; width: root.width - 2 * x; height: 128; size: 48 }
    OfferLock { x: button.x - 16; y: button.y - 40; clipName: "VerticleLock" }
    Icon {
        objectName: "checkMark"
        anchors.centerIn: button
        name: "ui/done"
        size: 150
        fill: 0
        fillFrom: Picture.FromLeft
    }
}
