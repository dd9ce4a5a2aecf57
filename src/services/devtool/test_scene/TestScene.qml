import QtQuick
import Engine
import Kit

Item {
    id: root

    anchors.fill: parent

    Item { objectName: "cam"; anchors.fill: parent }
    Picture { objectName: "room"; width: root.width; height: root.height; fit: Picture.Crop; name: "backgrounds/bg_01" }
    Picture {
        objectName: "room"
        visible: false
        width: root.width; height: root.height
        fit: Picture.Crop
        name: "backgrounds/bg_02"
    }
    VStack {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }

        Picture { objectName: "finalSpriteRenderer"; width: 500; height: 500 }
        Title { objectName: "FPStext"; size: Theme.heading; text: "Room 1" }
        Row {
            spacing: Theme.gap

            SmallButton { objectName: "roomTab"; text: "Room 1"; tone: Theme.blue }
            SmallButton { objectName: "roomTab"; text: "Room 2"; tone: Theme.blue }
            SmallButton { objectName: "captureButton"; text: "Capture" }
        }
        CountdownPill { textName: "timerText"; width: 440 }
        SmallButton { objectName: "periodOverButton"; visible: false; text: "2x is over"; interactable: false }
    }
    CloseButton { x: root.width - width - Theme.margin; y: Theme.margin }
}
