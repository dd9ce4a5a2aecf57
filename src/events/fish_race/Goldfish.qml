import QtQuick
import Engine
import Kit

/// A cut-out goldfish that faces left, with the clips "fish-idle" and "fish-move".
Item {
    id: root

    property color color: "#ff5a2b"
    /// Fish that idle side by side should not beat in step.
    property real pace: 1

    width: 200
    height: 140

    Item {
        id: rig
        width: parent.width
        height: parent.height

        Picture { id: tail; x: 116; y: 18; width: 90; height: 110; transformOrigin: Item.Left; name: "fish_race/tail"; tint: root.color; resolution: 1.5 }
        Picture { id: sail; x: 46; y: -4; width: 80; height: 56; transformOrigin: Item.Bottom; name: "fish_race/sail"; tint: root.color; resolution: 1.5 }
        Picture { width: 140; height: 140; name: "fish_race/body"; tint: root.color; resolution: 1.5 }
        Picture { width: 140; height: 140; name: "fish_race/face"; resolution: 1.5 }
        Picture { id: fin; x: 66; y: 86; width: 48; height: 42; transformOrigin: Item.TopLeft; name: "fish_race/fin"; tint: root.color; resolution: 1.5 }
    }
    Clip {
        name: "fish-idle"
        loops: true
        autoplay: true
        speed: root.pace

        Track { target: tail; property: "rotation"; keys: [0, -9, 0.5, 9, 1, -9, 1.5, 9, 2, -9] }
        Track { target: fin; property: "rotation"; keys: [0, 8, 0.5, -16, 1, 8, 1.5, -16, 2, 8] }
        Track { target: sail; property: "rotation"; keys: [0, -3, 1, 5, 2, -3] }
        Track { target: rig; property: "y"; keys: [0, -4, 1, 4, 2, -4] }
        Track { target: rig; property: "rotation"; keys: [0, 2, 1, -2, 2, 2] }
    }
    Clip {
        name: "fish-move"
        loops: true

        Track { target: tail; property: "rotation"; keys: [0, -24, 0.15, 24, 0.3, -24] }
        Track { target: fin; property: "rotation"; keys: [0, 14, 0.15, -34, 0.3, 14] }
        Track { target: sail; property: "rotation"; keys: [0, 8, 0.15, 16, 0.3, 8] }
        Track { target: rig; property: "rotation"; keys: [0, 4, 0.15, -4, 0.3, 4] }
    }
}
