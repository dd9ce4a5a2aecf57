import QtQuick
import Engine
import Kit

/// One reward, `size` square. As a chest it grows to the left by its contents.
Item {
    id: root

    property alias size: tile.size
    property alias tone: tile.tone
    property alias bare: tile.bare
    property alias claimed: tile.claimed
    property alias locked: tile.locked

    implicitWidth: chestBox.visible ? chestBox.width + size * 0.7 : size
    implicitHeight: size

    // The box of a chest's contents, and the sparkles of a claim, are made when a cell first needs them.
    Loader {
        id: chestBox
        objectName: "chestBox"
        visible: false
        active: false
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: Card {
            width: contents.width + root.size * 0.45
            height: root.size * 0.86
            radius: height * 0.3
            tone: Theme.blue

            HStack {
                id: contents
                objectName: "chestRewardPanel"

                readonly property real cellSize: root.size * 0.62

                x: root.size * 0.12
                y: root.size * 0.07
                spacing: root.size * 0.09
            }
        }
    }
    RewardTile {
        id: tile
        anchors { right: parent.right; top: parent.top; topMargin: bare && text === "" ? size * 0.08 : 0 }
        bare: true
        pictureName: "rewardImage"
        textName: "rewardAmountText"

        Loader {
            objectName: "sparkleMaker"
            active: false
            anchors { fill: parent; margins: root.size * 0.25 }
            sourceComponent: Particles {
                objectName: "sparkles"
                pictures: ["ui/sparkle"]
                colors: [Theme.white, Theme.gold]
                burst: 10
                size: root.size * 0.26
                speed: root.size * 1.3
                gravity: -200
            }
        }
    }
}
