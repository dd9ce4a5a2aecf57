import QtQuick
import Kit

/// Shows that the game is waiting for something.
Icon {
    id: root

    name: "ui/spinner"
    size: 140
    tint: Theme.saffron.main

    NumberAnimation on rotation { running: root.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
}
