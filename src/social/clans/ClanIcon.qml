import QtQuick
import Kit

/// A clan's coat of arms.
Item {
    id: root

    property alias picture: emblem.name
    property color color: Theme.grey.main
    property real size: 140

    implicitWidth: size
    implicitHeight: size

    Icon { name: "clans/shield"; size: root.size; tint: root.color }
    Icon { name: "clans/shield_trim"; size: root.size }
    Icon { id: emblem; x: root.size * 0.23; y: root.size * 0.22; size: root.size * 0.54 }
}
