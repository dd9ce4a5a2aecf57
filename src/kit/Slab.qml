import QtQuick
import Engine
import Kit

/// A glossy block with a thick lower edge: the body of every button, badge and tag.
Box {
    id: root

    property Tone tone: Theme.green
    property real depth: Math.min(16, Math.round(height * 0.09))
    /// How far above the slab's middle the middle of its face lies.
    readonly property real lift: depth / 2

    radius: Math.min(height * 0.36, 60)
    color: tone.dark
    border { width: height < 90 ? 3 : 4; color: tone.deep }

    Box {
        anchors { fill: parent; margins: root.border.width; bottomMargin: root.border.width + root.depth }
        radius: root.radius - root.border.width
        color: root.tone.light
        lowerColor: root.tone.main
        lowerAt: 0.8

        Box {
            x: Math.min(parent.radius, parent.height / 2) * 0.42
            y: Math.min(parent.height * 0.07, 10)
            width: parent.width - 2 * x
            height: Math.min(parent.height * 0.42, 70)
            radius: parent.radius * 0.8
            color: "#80ffffff"
            lowerColor: "#0dffffff"
        }
    }
}
