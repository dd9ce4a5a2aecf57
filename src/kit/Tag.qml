import QtQuick
import Kit

/// A short word on a coloured chip: a difficulty, a role, a bargain.
Slab {
    id: root

    property alias text: caption.text
    property alias textName: caption.objectName
    property alias icon: icon.name

    implicitWidth: row.width + height * 0.7
    implicitHeight: 68
    tone: Theme.orange

    HStack {
        id: row
        anchors { centerIn: parent; verticalCenterOffset: -root.lift }
        spacing: 6

        Icon { id: icon; visible: name !== ""; size: root.height * 0.72 }
        Title { id: caption; size: root.height * 0.5; tone: root.tone }
    }
}
