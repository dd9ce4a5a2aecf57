import QtQuick
import Engine
import Kit

Pressable {
    id: root
    /// A TavoPassType.
    property int kind
    property string picture: ["rewards/chest_blue", "rewards/chest", "rewards/chest_purple"][kind]
    property bool locked
    property bool claimed
    readonly property Tone tone: [Theme.cream, Theme.saffron, Theme.seasonPass][kind]

    objectName: "rewardButton"
    width: kind === 2 ? 290 : 228
    height: 222

    Card { anchors.fill: parent; tone: root.tone; color: root.kind === 2 ? Theme.saffron.main : root.tone.dark }
    Icon {
        id: icon
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        size: amount.text === "" ? 166 : 128
        name: root.picture
        opacity: root.claimed ? 0.5 : 1
    }
    Title {
        id: amount
        objectName: "rewardCounter"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (claimButton.visible ? 146 : 170) - height / 2
        width: 200
        size: 44
        outline: Theme.ink
    }
    Tag {
        x: -8; y: -16; height: 50
        text: ["رایگان", "طلایی", "ویژه"][root.kind]
        tone: [Theme.turquoise, Theme.orange, Theme.rose][root.kind]
    }
    Icon {
        objectName: root.claimed ? "checkMark" : "lockIcon"
        visible: root.claimed || root.locked
        x: root.width - 58; y: -20; size: 76
        name: root.claimed ? "ui/done" : "ui/lock"
    }
    // Few rewards are waiting to be claimed: the others make no button.
    Loader {
        id: claimButton
        objectName: "claimButton"
        visible: false
        active: visible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 174; width: 200; height: 72
        sourceComponent: Tag { text: "دریافت"; tone: Theme.green }
    }
    Icon { id: echo; anchors.fill: icon; name: opacity > 0 ? root.picture : ""; opacity: 0; resolution: 2 }

    resources: Clip {
        name: "claim"

        Track { target: echo; property: "scale"; keys: [0, 1, 0.6, 2]; ease: "OutQuad" }
        Track { target: echo; property: "opacity"; keys: [0, 1, 0.6, 1, 0.9, 0] }
    }
}
