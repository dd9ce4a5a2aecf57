import QtQuick
import Engine

/// Beside the column: the frontmost backdrop mirrored at each edge and then as it is, darkening outwards (Surround).
Item {
    id: root

    /// Design pixels beyond the column at each side.
    property real wing
    property bool shown: false
    /// The copies take the backdrop's image or collage, if it has one, from C++.
    property string name
    property int fit
    property color tint: "white"
    property bool mirror
    /// Named so, since the surround's own opacity stays whole.
    property real artOpacity: 1
    /// Where the backdrop lies in the column.
    property rect art
    /// How far an overlay's shade covers the scene.
    property real shade: 0
    /// Of the window's ground; overlays dim as they do in the column.
    readonly property color night: "#14243c"
    readonly property color dim: "#cc170c2b"

    component Copy: Item {
        property bool flipped

        objectName: "wingCopy"
        visible: root.shown
        y: root.art.y
        width: root.art.width
        height: root.art.height
        opacity: root.artOpacity
        transform: Scale { origin.x: root.art.width / 2; xScale: flipped ? -1 : 1 }

        Picture {
            objectName: "copy"
            anchors.fill: parent
            name: root.name
            fit: root.fit
            tint: root.tint
            mirror: root.mirror
        }
        Collage { objectName: "collageCopy"; visible: false; anchors.fill: parent }
    }

    transformOrigin: Item.TopLeft
    visible: wing > 0

    Copy { x: -root.art.x - root.art.width; flipped: true }
    Copy { x: root.art.x - 2 * root.width }
    Copy { x: 2 * root.width - root.art.x - root.art.width; flipped: true }
    Copy { x: root.art.x + 2 * root.width }

    // Dusk gathers outwards, and a shadow lifts the column off its sides.
    Rectangle {
        x: -root.wing
        width: root.wing
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(root.night, 0.8) }
            GradientStop { position: Math.max(0, 1 - 420 / Math.max(1, root.wing)); color: Qt.alpha(root.night, 0.42) }
            GradientStop { position: Math.max(0, 1 - 60 / Math.max(1, root.wing)); color: Qt.alpha(root.night, 0.3) }
            GradientStop { position: 1; color: Qt.alpha(root.night, 0.62) }
        }
    }
    Rectangle {
        x: root.width
        width: root.wing
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(root.night, 0.62) }
            GradientStop { position: Math.min(1, 60 / Math.max(1, root.wing)); color: Qt.alpha(root.night, 0.3) }
            GradientStop { position: Math.min(1, 420 / Math.max(1, root.wing)); color: Qt.alpha(root.night, 0.42) }
            GradientStop { position: 1; color: Qt.alpha(root.night, 0.8) }
        }
    }
    Rectangle {
        visible: root.shade > 0
        x: -root.wing
        width: root.width + 2 * root.wing
        height: root.height
        color: root.dim
        opacity: root.shade
    }
}
