import QtQuick
import Engine
import Kit

/// The picture that a screen is about, floating in light.
Item {
    id: root

    property alias name: picture.name
    property alias image: picture.image
    property alias grey: picture.grey
    property alias pictureName: picture.objectName
    property real size: 380
    property alias rays: rays.visible
    property alias light: rays.tint
    /// Children lie on the picture, and float with it.
    default property alias riders: picture.data

    implicitWidth: size
    implicitHeight: size

    Icon {
        visible: rays.visible
        anchors.centerIn: parent
        name: "ui/glow"
        size: rays.size * 0.9
        tint: rays.tint
        opacity: 0.7
    }
    Rays { id: rays; anchors.centerIn: parent; size: Math.min(root.width, root.height) * 1.9 }
    Picture {
        id: picture
        width: root.width
        height: root.height

        SequentialAnimation on y {
            running: root.visible
            loops: Animation.Infinite
            NumberAnimation { to: -12; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 2 * Theme.slow; easing.type: Easing.InOutSine }
        }
    }
    Sparkle { x: -root.width * 0.1; y: root.height * 0.16; size: root.height * 0.2 }
    Sparkle { x: root.width * 0.9; y: root.height * 0.04; size: root.height * 0.15; rest: 900 }
}
