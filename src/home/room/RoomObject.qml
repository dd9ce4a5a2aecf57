import QtQuick
import Engine

Item {
    id: root

    /// The picture whose shape is lit while the object is selected.
    property alias outline: stripe.name
    property alias resolution: sprite.resolution
    property real squash: 0
    property real flash: 0
    /// Walls, floors and whatever else reaches from edge to edge cannot bounce.
    readonly property real give: width < 1000 ? squash : 0

    transform: Scale {
        origin { x: root.width / 2; y: root.height * 0.85 }
        xScale: 1 + root.give / 2
        yScale: 1 - root.give
    }

    Picture { id: sprite; objectName: "spriteRenderer"; anchors.fill: parent; fit: Picture.Stretch }
    Picture {
        id: stripe
        visible: name !== ""
        anchors.fill: parent
        fit: Picture.Stretch
        resolution: sprite.resolution
        glow: "white"

        Clip {
            autoplay: true; loops: true
            Track { target: stripe; property: "opacity"; keys: [0, 0.5, 0.7, 0.12, 1.4, 0.5] }
        }
    }
    Picture {
        visible: root.flash > 0
        anchors.fill: parent
        name: sprite.name
        fit: Picture.Stretch
        resolution: sprite.resolution
        glow: "#fff6c8"
        opacity: root.flash
    }

    Clip {
        name: "Try"
        Track { target: root; property: "squash"; keys: [0, 0.06, 0.12, -0.035, 0.26, 0] }
        Track { target: root; property: "flash"; keys: [0, 0, 0.26, 0] }
    }
    Clip {
        name: "Shine"
        Track { target: root; property: "squash"; keys: [0, 0.14, 0.16, -0.1, 0.32, 0.05, 0.46, -0.02, 0.6, 0] }
        Track { target: root; property: "flash"; keys: [0, 0.9, 0.6, 0]; ease: "OutQuad" }
    }
}
