import QtQuick
import Engine
import Kit

ChatBubble {
    id: root

    property alias text: message.text

    bodyWidth: unwrapped.implicitWidth + 4
    aside: Pressable {
        objectName: "reportButton"
        visible: !root.isPlayerMessage

        Box {
            x: 52; y: 36; width: 54; height: 54; radius: 27
            color: Qt.alpha(Theme.clan.deep, 0.55)

            Icon { anchors.centerIn: parent; name: "ui/alert"; size: 34; opacity: 0.75 }
        }
    }

    Paragraph { id: message; objectName: "messageText"; size: 40; horizontalAlignment: Text.AlignRight }
    RtlLabel { id: unwrapped; visible: false; text: message.text; size: message.size }
}
