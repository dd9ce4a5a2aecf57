import QtQuick
import Engine

/// Around the column: the frontmost backdrop's art running on over the whole window, darkening outwards (Surround).
Item {
    id: root

    /// Design pixels beyond the column at each side, and above and below it.
    property size margins
    property bool shown: false
    /// How far an overlay's shade covers the backdrop.
    property real shade: 0
    /// Of the window's ground; overlays dim as they do in the column.
    readonly property color night: "#14243c"
    readonly property color dim: "#cc170c2b"
    readonly property real wing: margins.width
    readonly property real band: margins.height

    component Dusk: Rectangle {
        /// Design pixels from the column's edge out to the window's.
        property real reach
        property bool vertical
        /// Whether the column lies at the gradient's start.
        property bool columnFirst

        readonly property real near: Math.min(1, 60 / Math.max(1, reach))
        readonly property real far: Math.min(1, 420 / Math.max(1, reach))

        gradient: Gradient {
            orientation: vertical ? Gradient.Vertical : Gradient.Horizontal
            GradientStop { position: columnFirst ? 0 : 1; color: Qt.alpha(root.night, 0.62) }
            GradientStop { position: columnFirst ? near : 1 - near; color: Qt.alpha(root.night, 0.3) }
            GradientStop { position: columnFirst ? far : 1 - far; color: Qt.alpha(root.night, 0.42) }
            GradientStop { position: columnFirst ? 1 : 0; color: Qt.alpha(root.night, 0.8) }
        }
    }

    transformOrigin: Item.TopLeft
    visible: wing > 0 || band > 0

    Item {
        objectName: "spread"
        visible: root.shown
        x: -root.wing
        y: -root.band
        width: root.width + 2 * root.wing
        height: root.height + 2 * root.band

        // Two, so that the one that leaves can fade out over the other (CrossFade).
        Ambience { objectName: "ambience" }
        Ambience { objectName: "leavingAmbience" }
    }
    // Dusk gathers outwards, and a shadow lifts the column off what lies around it.
    Dusk { visible: root.wing > 0; x: -root.wing; y: -root.band; width: root.wing; height: root.height + 2 * root.band; reach: root.wing }
    Dusk { visible: root.wing > 0; x: root.width; y: -root.band; width: root.wing; height: root.height + 2 * root.band; reach: root.wing; columnFirst: true }
    Dusk { visible: root.band > 0; y: -root.band; width: root.width; height: root.band; reach: root.band; vertical: true }
    Dusk { visible: root.band > 0; y: root.height; width: root.width; height: root.band; reach: root.band; vertical: true; columnFirst: true }
    Rectangle {
        visible: root.shade > 0
        x: -root.wing
        y: -root.band
        width: root.width + 2 * root.wing
        height: root.height + 2 * root.band
        color: root.dim
        opacity: root.shade
    }
}
