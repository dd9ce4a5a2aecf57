import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool closeWithBackButton: false
    property bool closing: false
    property list<Item> closeElements: [medallion]
    property var closeDurations: [0.35]
    property real shut: 0

    anchors.fill: parent

    Clip { autoplay: true; Track { target: root; property: "shut"; keys: [0, 0, 0.4, 1]; ease: "OutCubic" } }
    Clip { running: root.closing; Track { target: root; property: "shut"; keys: [0, 1, 0.33, 0]; ease: "InCubic" } }

    // Beside the column the doors stand as they close.
    Backdrop {
        anchors.fill: parent
        besideOnly: true
        opacity: root.shut
        beside: Component { Picture { anchors.fill: parent; name: "ui/curtain_door"; fit: Picture.Tile } }
    }
    Repeater {
        model: [-1, 1]

        Item {
            x: root.width / 4 * (1 + modelData * (3 - 2 * root.shut))
            width: root.width / 2
            height: root.height

            Picture { anchors.fill: parent; name: "ui/curtain_door"; fit: Picture.Crop; mirror: modelData > 0 }
        }
    }

    Item {
        id: medallion
        objectName: "animator"
        anchors.centerIn: parent
        width: 620
        height: 620
        opacity: Math.max(0, root.shut * 5 - 4)

        Picture { id: wheel; anchors.fill: parent; name: "ui/curtain_medallion" }
        Picture { anchors.centerIn: parent; width: 330; height: 240; name: "ui/logo" }
        Clip {
            autoplay: true
            loops: true
            Track { target: wheel; property: "rotation"; keys: [0, 0, 3, 360]; ease: "Linear" }
        }
    }
}
