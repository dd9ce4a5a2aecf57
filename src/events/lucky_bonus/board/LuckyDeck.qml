import QtQuick
import Engine
import Kit

/// The row that taken tiles move into. A tile that stays in the red place loses, so the last place is sealed.
Slab {
    id: root

    property int slots: 6

    width: slots * 152 + 52
    height: 212
    tone: Theme.saffron

    Repeater {
        model: root.slots

        Well {
            objectName: "tilePlace"
            x: 30 + index * 152; y: 24; width: 144; height: 150
            radius: 28
            tone: index >= root.slots - 2 ? Theme.pomegranate : Theme.luckyBonus

            Icon { visible: index === root.slots - 2; anchors.centerIn: parent; size: 76; name: "ui/alert"; opacity: 0.45 }
            Icon { visible: index === root.slots - 1; anchors.centerIn: parent; size: 92; name: "ui/lock" }
        }
    }
    Item { objectName: "deckTiles"; z: 1 }
}
