import QtQuick
import Engine
import Kit

/// A limited-time power-up in its golden frame. The outer item keeps its place while the icon flies away.
Item {
    property alias name: picture.name

    width: 220
    height: 220

    Slab {
        objectName: "goldenIcon"
        width: 220
        height: 220
        radius: 64
        tone: Theme.saffron

        Icon { id: picture; x: 26; y: 16; size: 168 }
        Particles { anchors.fill: parent; pictures: ["board/spark"]; burst: 0; rate: 8; speed: 120; gravity: 0; playing: visible }
    }
}
