import QtQuick
import Kit

/// Nelka's word of advice during a tutorial step.
Card {
    anchors.horizontalCenter: parent.horizontalCenter
    width: 960
    height: 200

    Avatar { id: face; anchors { right: parent.right; rightMargin: 20 } y: 14; size: 160; name: "characters/nelka_face" }
    RtlLabel {
        objectName: "NormalText"
        anchors { left: parent.left; right: face.left; margins: 30; verticalCenter: face.verticalCenter }
        wrap: true
        size: 46
        font.weight: Font.Black
    }
}
