import QtQuick
import Kit

OfferCard {
    id: root

    RewardRows {
        objectName: "rewardRows"
        anchors { fill: parent; margins: 26; leftMargin: button.x + button.width + 20 }
        cellSize: 150
        spacing: 18
    }
    OfferButton { id: button; x: 26; y: (root.height - height) / 2 - 8; width: 280; height: 124; size: 44 }
    OfferLock { x: button.x - 22; y: button.y - 52; clipName: "BigLockBreaking" }
}
