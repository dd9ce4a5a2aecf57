import QtQuick
import Engine
import Kit

/// One thing that a level has paid. It shows once it has an amount, and springs up as `entrance` passes `turn`.
RewardTile {
    id: root

    property real entrance: 1
    property real turn: 0
    readonly property real rise: Math.max(0, Math.min(1, (entrance - turn) * 3))

    visible: text !== ""
    bare: true
    size: 176
    scale: rise + 0.55 * Math.sin(rise * Math.PI)
}
