import QtQuick
import Engine
import Kit

/// Slowly turning light behind a prize.
Sunburst {
    id: root

    property real size: 640

    width: size
    height: size
    tint: Theme.sunlight

    NumberAnimation on turn { running: root.visible; from: 0; to: 30; duration: 2500; loops: Animation.Infinite }
}
