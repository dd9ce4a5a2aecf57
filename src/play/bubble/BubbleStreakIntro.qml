import QtQuick
import Engine
import Kit

Item {
    id: root

    /// From 1, below the screen, to 0, in its middle.
    property real sunk: 1

    anchors.fill: parent

    StreakBubble {
        id: bubble
        objectName: "bubble"
        anchors { centerIn: parent; verticalCenterOffset: root.sunk * root.height * 0.6 - 120 }
        visible: false
        size: 560
        transform: Scale { id: wobble; origin { x: 280; y: 280 } yScale: 2 - xScale }

        Icon { anchors.centerIn: parent; visible: bubble.film; z: -1; name: "ui/glow"; size: 760; tint: Theme.blue.main }
    }
    BubbleBurst {
        objectName: "bubbleExplosionParticle"
        anchors.centerIn: bubble
        width: 360; height: 360
        burst: 26; size: 96; speed: 900
    }

    Clip {
        name: "Rise"
        Track { target: root; property: "sunk"; keys: [0, 1, 0.6, 0]; ease: "OutCubic" }
        Track { target: wobble; property: "xScale"; keys: [0, 0.85, 0.45, 1.08, 0.65, 0.95, 0.85, 1.03, 1, 1] }
        Track { target: bubble; property: "scale"; keys: [0, 0.6, 0.5, 1, 0.95, 1, 1.1, 1.15] }
    }
}
