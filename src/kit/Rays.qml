import QtQuick
import Kit

/// Slowly turning light behind a prize.
Icon {
    id: root

    /// The rays repeat every 30 degrees, so a turn within 15 degrees either side of upright looks whole. There its
    /// corners reach least far, and every frame redraws the least around it.
    property real turn: 0

    name: "ui/rays"
    size: 640
    tint: Theme.sunlight
    rotation: turn - 15

    NumberAnimation on turn { running: root.visible; from: 0; to: 30; duration: 2500; loops: Animation.Infinite }
}
