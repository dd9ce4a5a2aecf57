import QtQuick
import Kit

/// A chest on the month's bar, over the wins that it needs or the button that claims it.
Item {
    id: root

    property string picture
    property bool claimable: false
    property bool claimed: false
    property string progress

    width: 200
    height: 270

    Icon { visible: root.claimable; x: -40; y: -40; size: 280; name: "ui/glow"; tint: Theme.gold }
    Pressable {
        objectName: "chestButton"
        x: 15; y: 8; width: 170; height: 170

        Icon { size: 170; name: root.picture + (root.claimed ? "_open" : "") }
        Icon { visible: root.claimed; x: 116; y: 108; size: 64; name: "ui/done" }
    }
    // Either the wins that it needs or, once they are won, the button that claims it.
    Loader {
        active: !root.claimable
        anchors.horizontalCenter: parent.horizontalCenter
        y: 184
        sourceComponent: Tag { objectName: "progressPoint"; text: root.progress; tone: root.claimed ? Theme.green : Theme.turquoise }
    }
    Loader {
        active: root.claimable
        y: 156
        sourceComponent: Pressable {
            objectName: "chestClaimButton"
            width: root.width; height: Theme.touch
            pulse: true

            Tag { anchors.centerIn: parent; height: 84; text: "دریافت"; tone: Theme.green }
        }
    }
    // The tip is made each time that it is shown.
    Loader {
        id: tip

        objectName: "rewardTip"
        visible: false
        active: visible
        x: Math.max(-root.x, (root.width - width) / 2)
        y: 206
        sourceComponent: Tooltip {
            width: 520
            pointsUp: true
            pointerX: root.width / 2 - tip.x

            RewardRows { objectName: "rewardRows"; width: 460; cellSize: 136; perRow: 3 }
        }
    }
}
