import QtQuick
import Engine

/// The design-sized screen, with its layers from the back to the front.
Item {
    property real heartbeat

    transformOrigin: Item.TopLeft
    clip: true

    Repeater {
        model: 5
        Item { objectName: "layer"; anchors.fill: parent }
    }

    // With nothing but pauses running Qt would time them by the wall clock instead of the game's frames.
    NumberAnimation on heartbeat { to: 1; duration: 3600000; loops: Animation.Infinite }
}
