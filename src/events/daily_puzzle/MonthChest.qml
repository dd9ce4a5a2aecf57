import QtQuick
import Kit

/// A chest on the month's bar, over the wins that it needs or the button that claims it, and what it holds.
Item {
    id: root

    property string picture
    property bool claimable: false
    property bool claimed: false
    property string progress
    /// How many containers show its rewards.
    property int containers: 1

    width: 200
    height: 270

    Icon { visible: root.claimable; x: -40; y: -40; size: 280; name: "ui/glow"; tint: Theme.gold }
    Item {
        objectName: "chestPicture"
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
    ChestRewardSections {
        objectName: "rewardSections"
        // Under the chest, but inside the bar that it stands on.
        x: Math.max(14 - root.x, (root.width - width) / 2)
        y: 266
        containers: root.containers
        tone: Theme.dailyPuzzle
    }
}
