import QtQuick
import Kit

OfferCard {
    id: root

    RewardRows {
        objectName: "rewardRows"
        anchors { fill: parent; margins: 30; bottomMargin: root.height - button.y + 24 }
        cellSize: 160
        spacing: 22
    }
    OfferButton { id: button; x: (root.width - width) / 2; y: root.height - height - 44 }
    OfferLock {}
}
