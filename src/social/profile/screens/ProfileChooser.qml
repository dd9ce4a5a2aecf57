import QtQuick
import Kit

Well {
    id: root

    height: 690

    ScrollList {
        objectName: "list"
        anchors { fill: parent; topMargin: 10; bottomMargin: 4 }
        columns: 4
        spacing: 8
        padding: 14
    }
    Tooltip {
        property point target

        objectName: "tip"
        visible: false
        x: Math.max(0, Math.min(root.width - width, target.x - width / 2))
        y: target.y - 100 - height
        pointerX: target.x - x
    }
}
