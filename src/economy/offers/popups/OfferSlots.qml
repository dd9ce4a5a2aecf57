import QtQuick
import Kit

/// The places of a chain's cards: a list, or a path that winds through two columns from the upper right.
Item {
    id: root

    property int shown: 3
    /// One more slot, under the last, from which the next card of an endless chain grows.
    property bool endless: false
    property int columns: 1
    property real slotHeight: columns === 1 ? 220 : 330
    /// Every other card of a list is set off by this much.
    property real stagger: 0
    readonly property real gap: columns === 1 ? 22 : 40

    width: parent.width
    height: Math.ceil(shown / columns) * (slotHeight + gap) - gap

    Repeater {
        model: root.shown + (root.endless ? 1 : 0)

        Item {
            readonly property int place: Math.min(index, root.shown - 1)
            readonly property int row: place / root.columns
            readonly property bool onLeft: (place % root.columns + row) % 2 === 1

            objectName: "slot"
            x: onLeft ? 0 : root.width - width
            y: row * (root.slotHeight + root.gap)
            z: -index
            width: (root.width + root.gap) / root.columns - root.gap - root.stagger
            height: root.slotHeight
        }
    }
}
