import QtQuick
import Engine
import Kit

Item {
    id: root

    property alias color: fish.color
    property alias pace: fish.pace
    property bool isPlayer: false
    property alias roped: rope.visible
    /// From 1, once the lane has a swimmer.
    property int place: 0
    /// How far the fish has swum, from 0 to 10.
    property real steps: 0

    width: 910

    Rectangle { visible: root.isPlayer; anchors.fill: parent; color: Theme.white; opacity: 0.2 }
    Picture { id: rope; y: -12; width: parent.width; height: 24; name: "fish_race/rope" }
    Item {
        visible: root.place > 0
        anchors.fill: parent

        Item {
            id: swimmer
            x: 690 - 65.5 * root.steps
            y: (parent.height - height) / 2 + 34
            width: fish.width
            height: fish.height

            Particles {
                objectName: "bubbles"
                x: 190; y: 70
                pictures: ["bubble/bubble"]
                burst: 5; rate: 16; size: 38; life: 0.8; speed: 170; angle: -10; spread: 70; gravity: -160
            }
            Goldfish { id: fish; objectName: "fish"; scale: Math.min(1.2, root.height / 240) }
            Badge { x: root.steps > 8.5 ? 220 : -70; y: 44; size: 58; tone: Theme.lapis; text: Math.round(root.steps); textName: "progressText" }
        }
        Box {
            anchors { right: avatar.horizontalCenter; verticalCenter: avatar.verticalCenter }
            width: nameText.width + 74
            height: 52
            radius: 26
            color: root.isPlayer ? Theme.saffron.light : Qt.alpha(Theme.lapis.deep, 0.75)

            RtlLabel {
                id: nameText
                objectName: "nameText"
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, 300)
                size: Theme.small
                color: root.isPlayer ? Theme.ink : Theme.white
            }
            RankMark { visible: root.place <= 3; x: -52; y: -6; size: 72; text: root.place }
        }
        Avatar { id: avatar; objectName: "profileImage"; x: parent.width - 88; y: 14; size: 78; tone: Theme.fishRace }
        // The result lies in the half of the lane that the fish has left free.
        Item {
            x: root.steps >= 4 ? 630 : 140
            y: swimmer.y + 14
            width: 270
            height: 120

            // Each is made only when the race has ended: the badge of a place, or the button of the player's prize.
            Loader {
                objectName: "finishWinRewardPopup"
                visible: false
                active: visible
                anchors { fill: parent; margins: 6 }
                sourceComponent: Slab {
                    tone: [Theme.saffron, Theme.lapis, Theme.orange][root.place - 1] ?? Theme.grey

                    RaceChest { x: 44; y: -18; size: 128; place: root.place }
                }
            }
            Loader {
                objectName: "playerReward"
                visible: false
                active: false
                anchors.fill: parent
                sourceComponent: Button {
                    objectName: "playerRewardButton"
                    text: "دریافت"
                    pulse: true

                    RaceChest { x: -76; y: 6; size: 100; place: root.place }
                }
            }
        }
    }
}
