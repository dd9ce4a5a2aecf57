import QtQuick
import Kit

Pressable {
    id: root

    property int number: 1
    property bool current: false

    objectName: "missionCard"
    // The ladder runs to the left of its first rung.
    x: -180 * (number - 1) - width / 2
    y: -height / 2
    width: 160
    height: 180

    Icon { visible: root.current; anchors.centerIn: parent; size: 300; name: "ui/glow"; tint: Theme.sunlight }
    Card { anchors.fill: parent; radius: 32; tone: root.current ? Theme.saffron : Theme.cream }
    Icon { objectName: "rewardIcon"; x: 24; y: 16; size: 112; resolution: 1.25; opacity: tik.visible ? 0.45 : 1 }
    Title { objectName: "rewardText"; x: 8; y: 136 - height / 2; width: 144; size: 40; outline: Theme.ink }
    Badge { x: 112; y: -16; size: 56; tone: Theme.luckyBonus; text: String(root.number) }
    Icon { objectName: "lockIcon"; x: -10; y: -16; size: 58; name: "ui/lock" }
    Icon { id: tik; objectName: "tikIcon"; visible: false; x: 34; y: 26; size: 92; name: "ui/done" }
}
