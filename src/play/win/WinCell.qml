import QtQuick
import Engine
import Kit

/// One thing that a level has paid. It shows once it has an amount, and springs up as `entrance` passes `turn`.
Item {
    id: root

    property alias name: picture.name
    property alias textName: amount.objectName
    property real entrance: 1
    property real turn: 0
    readonly property real rise: Math.max(0, Math.min(1, (entrance - turn) * 3))

    visible: amount.text !== ""
    width: 176
    height: 216
    scale: rise + 0.55 * Math.sin(rise * Math.PI)

    Icon { anchors.centerIn: picture; name: "ui/glow"; size: 250 }
    Icon { id: picture; x: 16; y: 4; size: 144 }
    Title { id: amount; y: 186 - height / 2; width: parent.width; size: 66; outline: Theme.ink }
}
