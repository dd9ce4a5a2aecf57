import QtQuick
import Engine
import Kit

/// One step of a FlowFrame: a sentence beside a medallion with the picture `name`, or with the step's children.
Item {
    id: root
    default property alias scene: medallion.data
    property alias name: picture.name
    property alias text: sentence.text

    readonly property int index: Positioner.index
    readonly property bool isOnRight: index % 2 === 0
    readonly property Tone tone: parent?.tone ?? Theme.turquoise

    width: 960
    height: 300
    opacity: 0

    Card {
        x: root.isOnRight ? 0 : 150
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 150
        height: 230

        Paragraph {
            id: sentence
            x: root.isOnRight ? 36 : 170
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -5 }
            width: parent.width - 206
        }
    }
    Slab {
        id: medallion
        x: root.isOnRight ? parent.width - width : 0
        width: 300; height: 306; radius: 150; depth: 10
        tone: Theme.saffron

        Box {
            x: 20; y: 18; width: 260; height: 260; radius: 130
            border { width: 4; color: Theme.saffron.deep }
            gradient: Gradient {
                GradientStop { position: 0; color: root.tone.dark }
                GradientStop { position: 1; color: root.tone.light }
            }
        }
        Icon { id: picture; x: 48; y: 44; size: 204 }
        Badge { x: root.isOnRight ? 0 : 220; y: 4; z: 1; size: 80; tone: root.tone; text: String(root.index + 1) }
    }
    Icon {
        visible: !root.Positioner.isLastItem
        x: (parent.width - width) / 2
        y: parent.height - 20
        size: 84
        name: "ui/arrow_down"
        tint: Theme.gold
    }

    SequentialAnimation on opacity {
        PauseAnimation { duration: Math.max(0, root.index) * Theme.quick }
        NumberAnimation { to: 1; duration: Theme.normal }
    }
}
