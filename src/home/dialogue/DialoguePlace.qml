import QtQuick
import Engine
import Kit

/// Where one character stands, rising from behind the dialogue's box, with a name plate on the box's edge.
Item {
    id: root

    property Tone tone: Theme.pomegranate
    property bool talking: false
    /// A figure gestures to the screen's right, unless it is mirrored.
    property bool mirrored: false
    readonly property real figureScale: 0.8

    width: figure.width * figureScale
    height: figure.height * figureScale

    Item {
        id: figure
        x: root.mirrored ? root.width : 0
        width: 600
        height: 750
        clip: true
        transform: Scale { xScale: root.mirrored ? -root.figureScale : root.figureScale; yScale: root.figureScale }

        Picture { objectName: "image"; width: 600; height: 800 }
        // A listener steps back.
        Item {
            objectName: "rectTransform"
            anchors.fill: parent
            transformOrigin: Item.Bottom
            scale: root.talking ? 1 : 0.86

            Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad } }
        }
    }
    Tag {
        objectName: "namePlate"
        textName: "nameText"
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: 10 }
        width: 290
        height: 88
        tone: root.talking ? root.tone : Theme.grey
    }
}
