import QtQuick
import Kit

OfferCard {
    id: root

    /// On the path, which runs left, down, right, down.
    property int place
    readonly property int sideways: [-1, 0, 1, 0][place % 4]

    RewardRows {
        objectName: "rewardRows"
        anchors { fill: parent; margins: 24; bottomMargin: root.height - button.y + 14 }
        cellSize: 140
        spacing: 14
    }
    OfferButton { id: button; x: 28; y: root.height - height - 34; width: root.width - 2 * x; height: 112; size: 44 }
    OfferLock { x: button.x - 20; y: button.y - 30; width: 74; clipName: "SmalllockBreaking" }
    Slab {
        objectName: "arrow"
        x: (root.width - width) / 2 + root.sideways * (root.width / 2 + 20)
        y: (root.sideways === 0 ? root.height + 14 : root.height * 0.36) - height / 2
        width: 70; height: 72; radius: 35
        scale: 0
        tone: Theme.orange

        Icon {
            anchors { centerIn: parent; verticalCenterOffset: -3 }
            name: ["ui/arrow_left", "ui/arrow_down", "ui/arrow_right"][root.sideways + 1]
            size: 44
        }
    }
}
