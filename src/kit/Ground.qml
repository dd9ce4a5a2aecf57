import QtQuick
import Engine
import Kit

/// A wall of glazed tiles that fills its parent: the ground of panels and pages. In a wide or tall window the wall
/// runs on around the column.
TileWall {
    id: root

    Backdrop {
        anchors.fill: parent
        besideOnly: true
        beside: Component { TileWall { tone: root.tone } }
    }
}
