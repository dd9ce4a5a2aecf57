import QtQuick
import Kit

/// Slowly turning light behind a prize.
Icon {
    id: root

    name: "ui/rays"
    size: 640
    tint: Theme.sunlight

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 30000; loops: Animation.Infinite }
}
