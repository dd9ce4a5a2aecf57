import QtQuick
import Kit

/// A flame of the win panel's streak bar. The record wears a crown.
StreakFlame {
    id: root
    objectName: "winStreakProgress"

    property bool isBest: false

    size: 96

    Icon { objectName: "bestIcon"; visible: root.isBest; x: 44; y: -18; size: 54; rotation: 18; name: "ui/crown" }
}
