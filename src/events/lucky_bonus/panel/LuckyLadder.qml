import QtQuick
import Engine
import Kit

Item {
    id: root

    property int rungs: 1
    /// The mission that stands in front; a fraction while the strip slides.
    property real rung: 0

    width: 1080
    height: 280

    Rectangle { anchors.fill: parent; color: Theme.luckyBonus.deep; opacity: 0.7 }
    Rectangle { width: root.width; height: 5; color: Theme.saffron.main }
    Rectangle { y: root.height - height; width: root.width; height: 5; color: Theme.saffron.main }
    Item {
        id: group
        // It stops before its end would leave the band empty.
        x: 770 + 180 * Math.min(root.rung, root.rungs - 3.7)
        y: root.height / 2 + 4

        Rectangle { x: -180 * root.rungs; y: -7; width: 180 * (root.rungs + 1); height: 14; color: Theme.saffron.dark }
        Icon { x: 130; y: -80; size: 160; name: "lucky_bonus/clover" }
        Icon { x: -180 * root.rungs - 70; y: -80; size: 140; name: "ui/crown" }
        // The cards, over the rail.
        Item { objectName: "rewardGroup" }
    }
    Tooltip {
        property real aim: 0

        objectName: "chestDetails"
        visible: false
        x: Math.max(20, Math.min(root.width - width - 20, aim - width / 2))
        y: root.height - 10
        width: 680
        pointsUp: true
        pointerX: Math.max(70, Math.min(width - 70, aim - x))

        RewardRows { objectName: "chestLines"; width: 620; cellSize: 130 }
    }
}
