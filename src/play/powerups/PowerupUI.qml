import QtQuick
import Engine
import Kit

Pressable {
    id: root

    property string picture
    /// "locked", "owned", "price" or "golden".
    property string look: "owned"

    width: 180
    height: 170

    Icon { anchors.centerIn: parent; visible: root.look === "golden"; name: "ui/glow"; size: 330; tint: Theme.gold }
    Slab {
        anchors.fill: parent
        radius: 52
        tone: root.look === "locked" ? Theme.grey : root.look === "golden" ? Theme.saffron : Theme.cream
    }
    Icon { x: 28; y: 12; name: root.picture; size: 124; grey: root.look === "locked" ? 1 : 0 }
    Badge { x: 132; y: -16; visible: root.look === "owned"; size: 68; textName: "PowerupAmountText" }
    Icon { x: 126; y: -20; visible: root.look === "locked"; name: "ui/lock"; size: 76 }
    Slab {
        id: pill
        anchors.horizontalCenter: parent.horizontalCenter
        y: 134
        visible: root.look !== "owned"
        width: Math.max(140, row.width + 32)
        height: 56
        radius: 28
        tone: root.look === "price" ? Theme.green : Theme.lapis

        HStack {
            id: row
            anchors { centerIn: parent; verticalCenterOffset: -1 }
            spacing: 2

            Title { objectName: "priceText"; size: root.look === "price" ? 38 : 30; tone: pill.tone }
            Icon { visible: root.look === "price"; name: "rewards/coin"; size: 42 }
        }
    }
    Particles { objectName: "ltpParticleUse"; x: 90; y: 80; pictures: ["board/spark"]; burst: 14; size: 64; life: 0.7 }
}
