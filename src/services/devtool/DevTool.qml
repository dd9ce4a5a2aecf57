import QtQuick
import Engine
import Kit

Item {
    id: root

    property bool open: false

    anchors.fill: parent
    z: 1000

    Rectangle { visible: info.visible; anchors.fill: info; color: "#d9ffffff" }
    Label {
        id: info
        objectName: "infoLabel"
        visible: !root.open && text !== ""
        y: opener.y + opener.height
        width: root.width
        wrap: true
        color: "#d00000"
        horizontalAlignment: Text.AlignLeft
    }
    DevButton {
        id: opener
        objectName: "openButton"
        visible: !root.open
        x: (root.width - width) / 2
        y: 176
        height: root.height / 20
        opacity: 0.7
        parts: 4
        text: "DevTool"
    }
    TouchArea {
        visible: root.open
        width: root.width
        height: page.height

        Rectangle { anchors.fill: parent; color: Theme.dim }
        Flow { id: page; objectName: "page"; readonly property real rowHeight: root.height / 15; width: root.width }
    }
}
