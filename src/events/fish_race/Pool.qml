import QtQuick
import Engine
import Kit

/// A courtyard pool from above: water over a patterned floor, in a rim of glazed tiles.
Item {
    id: root

    /// The side of a tile, near enough.
    property real rim: 64
    readonly property int columns: Math.max(2, Math.round(width / rim))
    readonly property int rows: Math.max(2, Math.round(height / rim))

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
    // The top and bottom rows, and then the two sides.
    Repeater {
        model: 2 * (root.columns + root.rows - 2)

        Picture {
            readonly property int along: Math.floor(index / 2)
            readonly property bool isSide: along >= root.columns

            width: root.width / root.columns
            height: root.height / root.rows
            x: width * (isSide ? index % 2 * (root.columns - 1) : along)
            y: height * (isSide ? along - root.columns + 1 : index % 2 * (root.rows - 1))
            name: along % 2 ? "fish_race/tile_star" : "fish_race/tile_flower"
            fit: Picture.Stretch
        }
    }
}
