import QtQuick

/// Spins its children about their upright axis, like a coin.
Item {
    id: root

    transform: Rotation {
        origin { x: root.width / 2; y: root.height / 2 }
        axis { x: 0; y: 1; z: 0 }

        NumberAnimation on angle { running: root.visible; from: -90; to: 270; duration: 3600; loops: Animation.Infinite }
    }
}
