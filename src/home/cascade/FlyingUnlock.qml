import QtQuick
import Engine
import Kit

/// A newly unlocked tile face on its tile, or a board background in a frame, on its way to the play button.
Item {
    id: root

    property string name
    property alias text: tag.text
    property real size
    readonly property bool isBackground: name.startsWith("backgrounds/")

    width: size
    height: size

    Icon { anchors.centerIn: parent; name: "ui/glow"; size: root.size * 2.2; tint: Theme.sunlight }
    TileView { visible: !root.isBackground; anchors.fill: parent; face: visible ? root.name : "" }
    Slab {
        visible: root.isBackground
        anchors.centerIn: parent
        width: root.size * 0.75; height: root.size; radius: Theme.radiusSmall; depth: 8
        tone: Theme.saffron

        Picture { anchors { fill: parent; margins: 18; bottomMargin: 26 } name: root.name; fit: Picture.Crop }
    }
    Tag { id: tag; anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 10 } }
}
