import QtQuick
import Engine
import Kit

Well {
    id: root

    height: 236 + trays.height + 14
    tone: Theme.tournament

    component Chest: Pressable {
        id: chest
        property string picture
        property int keys: 0
        /// How far along the bar it stands, from 0 to 1.
        property real place: 0
        property bool claimable: false
        property bool claimed: false

        objectName: "chest"
        x: 860 - 770 * place - width / 2
        y: 14
        width: 144
        height: 212
        pulse: claimable

        Rays { visible: chest.claimable; x: -38; y: -36; size: 220 }
        Icon { size: 144; name: chest.picture + (chest.claimed ? "_open" : "") }
        Tag {
            visible: !chest.claimed
            anchors.horizontalCenter: parent.horizontalCenter
            y: 144
            height: 56
            tone: chest.claimable ? Theme.green : Theme.lapis
            icon: chest.claimable ? "" : "rewards/key"
            text: chest.claimable ? "دریافت" : String(chest.keys)
        }
        Icon { visible: chest.claimed; x: 42; y: 142; size: 60; name: "ui/done" }
    }
    // What a chest holds, on show under the bar in the chest's colour: three rewards to a container.
    component Tray: ChestRewardSections { objectName: "rewardSections"; cellSize: 64 }

    ProgressBar { objectName: "progressKeyBar"; x: 90; y: 78; width: 800; height: 56; tone: Theme.saffron }
    Icon { objectName: "keyIcon"; x: 840; y: 26; size: 132; name: "rewards/key" }
    Title {
        objectName: "keyNumberText"
        x: 810
        y: 154
        width: 176
        size: 46
        tone: Theme.tournament
        lowerColor: Theme.gold
    }
    Chest { picture: "rewards/chest_wood" }
    Chest { picture: "rewards/chest" }
    Chest { picture: "rewards/chest_red" }
    Chest { picture: "rewards/chest_purple" }
    Row {
        id: trays

        anchors.horizontalCenter: parent.horizontalCenter
        y: 240
        spacing: 14
        layoutDirection: Qt.RightToLeft

        Tray { tone: Theme.orange }
        Tray { tone: Theme.turquoise }
        Tray { tone: Theme.pomegranate; containers: 2 }
        Tray { tone: Theme.purple; containers: 3 }
    }
}
