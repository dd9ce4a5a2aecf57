import QtQuick
import Engine
import Kit

Well {
    id: root

    /// What the chests need and whether they are claimable or claimed.
    property var chests: []

    tone: Theme.dailyPuzzle
    // Room under the last chest for its two containers of rewards.
    implicitHeight: 284 + 2 * 86 + 8 + 12

    ProgressBar { id: bar; objectName: "ChestSlider"; x: 150; y: 84; width: root.width - 260; height: 56 }
    Icon {
        x: bar.x + bar.width - 50; y: 34; size: 150
        name: "daily_puzzle/flower_0"

        Title { objectName: "winCountText"; anchors.centerIn: parent; size: Theme.heading; tone: Theme.pomegranate }
    }
    Title { objectName: "chestMonthText"; x: bar.x + bar.width - 60; y: 184; width: 170; size: Theme.body }
    Repeater {
        // Each chest's state, given once it is known, so that a chest makes only the parts of that state.
        model: root.chests

        MonthChest {
            objectName: "chest"
            x: bar.x + bar.width * (2 - index) / 3 - width / 2
            containers: modelData.containers
            picture: ["rewards/chest_wood", "rewards/chest_blue", "rewards/chest_purple"][index]
            claimable: modelData.claimable
            claimed: modelData.claimed
            progress: modelData.progress
        }
    }
}
