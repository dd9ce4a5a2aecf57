import QtQuick
import Kit

/// One step of an explanation: a picture and a sentence.
Well {
    id: root

    property alias name: picture.name
    property alias text: sentence.text
    property alias textName: sentence.objectName

    implicitHeight: Math.max(180, sentence.height + 44)

    Icon {
        id: picture
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        size: 140
    }
    Paragraph {
        id: sentence
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.gap
        width: picture.x - 2 * x
        size: 38
        color: root.tone === Theme.cream ? Theme.ink : Theme.white
        horizontalAlignment: Text.AlignRight
    }
}
