import QtQuick
import Kit

Dimmer {
    visible: false

    Item { objectName: "viewPanel"; anchors.fill: parent }
    RoomTitle { objectName: "roomTitle"; visible: false; width: 700 }
    Spinner { objectName: "loadingAnimation"; anchors.centerIn: parent; size: 180 }
    RoomDownloadPanel { objectName: "downloadPanel" }
    CloseButton { anchors { right: parent.right; rightMargin: 28 } y: 46 }
}
