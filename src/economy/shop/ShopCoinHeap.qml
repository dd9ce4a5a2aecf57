import QtQuick
import Kit

/// The coins of a card, from a handful to a chest, in a glow.
Icon {
    id: root

    property int iconId

    name: iconId >= 0 && iconId < 6 ? "rewards/coins_" + (iconId + 1) : ""

    Icon { anchors.centerIn: parent; z: -1; name: "ui/glow"; size: root.size * 1.3; tint: Theme.sunlight }
}
