import QtQuick
import Engine

/// The look of a tile: a cream body with a thick lower edge, and its face.
Item {
    id: root

    property alias body: body.name
    property alias face: face.name
    /// From 0, free, to 1, covered. Each value is a picture of its own, so fade it in a few steps.
    property real shade: 0
    /// From -0.5 to 0.5: the face rolls by as on a drum.
    property alias roll: drum.roll

    readonly property color tint: Qt.rgba(1 - 0.37 * shade, 1 - 0.37 * shade, 1 - 0.3 * shade, 1)

    width: 128
    height: 128

    Picture { id: body; width: root.width; height: root.height * 1.125; name: "board/tile"; tint: root.tint }
    Picture {
        id: face

        x: root.width * 14 / 128
        y: root.height * 10 / 128
        width: root.width * 100 / 128
        height: width
        tint: root.tint
        transform: Scale {
            id: drum

            property real roll: 0

            origin.y: face.height * (roll > 0 ? 0 : 1)
            yScale: 1 - 2 * Math.abs(roll)
        }
    }
}
