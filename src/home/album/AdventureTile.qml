import QtQuick
import Kit

Item {
    id: root

    /// Empty while it is locked.
    property string face

    width: 112
    height: 126

    TileView {
        objectName: root.face === "" ? "lockedTile" : "unlockedTile"
        x: 3
        width: 106
        height: 106
        face: root.face
        shade: root.face === "" ? 1 : 0
    }
    Icon { visible: root.face === ""; x: 26; y: 20; name: "ui/lock"; size: 60; opacity: 0.8 }
}
