import QtQuick
import Kit

ChatBubble {
    property alias picture: emoji.name

    Icon { id: emoji; objectName: "emoji"; size: 170 }
}
