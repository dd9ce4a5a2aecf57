import QtQuick
import Engine
import Kit

/// Glazed tiles in a panel's tone, over a gradient from its light to its deep colour (Ground).
Rectangle {
    id: root

    property Tone tone: Theme.turquoise

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: root.tone.main }
        GradientStop { position: 0.55; color: root.tone.dark }
        GradientStop { position: 1; color: root.tone.deep }
    }

    Picture { anchors.fill: parent; name: "ui/tilework"; fit: Picture.Tile; opacity: 0.1 }
}
