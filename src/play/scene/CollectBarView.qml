import QtQuick
import Engine
import Kit

/// The tray of slots under the tiles of the collect bar. The stash slots lie in the air above it.
Item {
    id: root

    /// Extra-slot grants in force.
    property int grants: 0
    property bool nearlyFull: false
    /// How far the eighth slot has slid out, from 0 to 1.
    property real extra: 0

    width: 1080
    height: 176

    Box {
        id: tray
        anchors.centerIn: parent
        width: (7 + root.extra) * 128 + 44
        height: root.height
        radius: Theme.radius
        color: root.nearlyFull ? Theme.pomegranate.dark : Theme.lapis.deep
        border { width: 7; color: root.nearlyFull ? Theme.pomegranate.light : Theme.saffron.main }

        Repeater {
            model: 7
            Box {
                x: 27 + index * 128; y: 23; width: 118; height: 130
                radius: Theme.radiusSmall
                color: root.nearlyFull ? Theme.pomegranate.deep : Theme.lapis.dark

                Icon { anchors.centerIn: parent; name: "ui/khatam"; size: 64; opacity: 0.16 }
            }
        }
        Box {
            x: tray.width - 27 - width; y: 23; width: 118; height: 130
            visible: root.extra > 0
            scale: root.extra
            radius: Theme.radiusSmall
            color: Theme.green.dark
            border { width: 4; color: Theme.green.light }

            Icon { anchors.centerIn: parent; visible: root.grants < 2; name: "ui/plus"; size: 64 }
            Title { anchors.centerIn: parent; visible: root.grants === 2; text: "×۲"; tone: Theme.green }
        }
    }
    Item { objectName: "collecterHolderPos"; x: root.width / 2 - (root.grants > 0 ? 3.5 : 3) * 128; y: 83 }
    Item { objectName: "stashCollectPos"; x: root.width / 2 - 128; y: -72 }

    Particles {
        objectName: "extraSlotSparks"
        x: root.width / 2 + 3.5 * 128
        y: root.height / 2
        pictures: ["board/spark"]
        burst: 12; size: 64; life: 0.6
    }
}
