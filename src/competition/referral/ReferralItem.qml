import QtQuick
import Engine
import Kit

/// One step of the referral rewards: its card, over its stop on the bar. It can be tapped while it waits to be claimed.
Pressable {
    id: root

    property alias text: caption.text
    property bool claimed: false
    readonly property bool reached: claimed || interactable

    objectName: "itemButton"
    implicitWidth: 146
    implicitHeight: 390
    interactable: false
    pulse: true

    Card { id: card; width: root.width; height: 256; radius: 28; tone: root.interactable ? Theme.saffron : Theme.cream }
    Rays { visible: root.interactable; anchors.centerIn: card; size: 250 }
    RewardRows {
        objectName: "rewardRows"
        anchors { fill: card; margins: 10; topMargin: 18; bottomMargin: 26 }
        cellSize: 130
        perRow: 1
        spacing: 12
        opacity: root.claimed ? 0.55 : 1
    }
    Sparkle { visible: root.interactable; x: -12; y: -16; size: 56 }
    Slab {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 266; width: 76; height: 78; radius: 38
        tone: root.claimed ? Theme.green : root.reached ? Theme.saffron : Theme.grey

        Icon {
            anchors { centerIn: parent; verticalCenterOffset: -3 }
            size: 46
            name: root.claimed ? "ui/check" : root.reached ? "rewards/gift_red" : "ui/person"
        }
    }
    RtlLabel { id: caption; y: 346; width: root.width; size: Theme.small; color: root.reached ? Theme.ink : Theme.softInk }
}
