import QtQuick
import Engine
import Kit

/// A tile of the lucky board. It lies back up until it is given a face.
TouchArea {
    id: root

    property string face
    property bool showsCover: false
    property bool covered: false

    objectName: "luckyTile"
    width: 190
    height: 190

    TileView {
        id: look
        anchors.fill: parent
        body: root.face !== "" ? "board/tile" : "lucky_bonus/tile_back"
        face: root.face !== "" ? root.face : root.showsCover ? "lucky_bonus/cover" : ""
        shade: root.covered ? 0.8 : 0
    }
    Particles { id: sparks; x: 95; y: 95; pictures: ["board/spark"]; burst: 7; life: 0.55; size: 80; speed: 700; gravity: 900 }

    Clip { name: "appear"; autoplay: true; Track { target: look; property: "scale"; keys: [0, 0, 0.3, 1]; ease: "OutBack" } }
    Clip { name: "leave"; Track { target: look; property: "scale"; keys: [0, 1, 0.3, 0]; ease: "InBack" } }
    Clip {
        name: "pop"
        onCue: sparks.play()
        Track { target: look; property: "scale"; keys: [0, 1, 0.08, 1.25, 0.2, 0] }
        Cue { name: "burst"; at: 0.08 }
    }
}
