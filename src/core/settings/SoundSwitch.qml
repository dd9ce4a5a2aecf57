import QtQuick
import Kit

/// A card with a picture, a caption and the toggle named `switchName`.
Card {
    property alias text: caption.text
    property alias icon: picture.name
    property alias switchName: toggle.objectName

    width: 376
    height: 270

    HStack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        spacing: 14

        Slab {
            width: 88
            height: 88
            radius: 44
            tone: toggle.checked ? Theme.turquoise : Theme.grey

            Icon { id: picture; anchors { centerIn: parent; verticalCenterOffset: -3 } size: 52 }
        }
        RtlLabel { id: caption; size: 46 }
    }
    Toggle { id: toggle; anchors.horizontalCenter: parent.horizontalCenter; y: 122 }
}
