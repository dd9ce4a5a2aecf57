import QtQuick
import Engine
import Kit

/// A courtyard pool from above: water over a patterned floor, in a rim of glazed tiles.
Item {
    id: root

    /// The side of a tile, near enough.
    property real rim: 64
    /// Where a finish line crosses the water, if anywhere.
    property rect finishLine

    Box { anchors { fill: parent; margins: -8; bottomMargin: -18 } radius: 22; color: Theme.cream.deep }
    Box { anchors { fill: parent; margins: -8 } radius: 22; color: Theme.cream.main }
    Rectangle {
        anchors { fill: parent; margins: root.rim * 0.8 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.turquoise.dark }
            GradientStop { position: 0.12; color: Theme.turquoise.main }
            GradientStop { position: 1; color: Qt.tint(Theme.turquoise.main, Qt.alpha(Theme.blue.main, 0.55)) }
        }

        Picture { anchors.fill: parent; name: "ui/tilework"; fit: Picture.Tile; opacity: 0.1 }
        Picture { anchors.fill: parent; name: "fish_race/ripples"; fit: Picture.Crop }
    }
    // The rim of tiles, and the finish line if there is one (Pool.cpp).
    Collage { objectName: "tiles"; anchors.fill: parent; view: Qt.rect(0, 0, width, height) }
}
